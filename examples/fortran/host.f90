! A host in Fortran. The compiler appends the underscore and the lengths of the texts, so the
! libraries' operations are plain external procedures. It runs in a folder that holds cell.gdv.
program host
  use, intrinsic :: iso_fortran_env, only: dp => real64, int16
  implicit none

  call cubic_model()
  call ideal_gas()
  call steam()
  call table()

contains

  subroutine show(label, value, expected)
    character(*), intent(in) :: label
    real(dp), intent(in) :: value, expected
    print '(a, t50, f10.4)', label, value
    if (.not. abs(value/expected - 1) < 0.005_dp) error stop 'that is not the expected value'
  end subroutine

  subroutine cubic_model()
    integer, parameter :: pair_pq = 11, two_phase = 28
    real(dp) :: propane(16), pairs(5, 10, 10), x(10), y(10), T, v, u, h, s, d(8)
    integer :: error
    propane = 0
    propane(1:13) = [0.0_dp, 1.0_dp, 96.67_dp, 42.4953_dp, 0.15416_dp, 0.03136_dp, 44.097_dp, &
                     -103.15_dp, 326.85_dp, -4.224_dp, 306.3_dp, -158.6_dp, 32.15_dp]
    pairs = 0
    call set_fluid(4_int16, propane, pairs, propane(3), propane(4), 1_int16, error)
    if (error /= 0) error stop 'set_fluid failed'
    call velquor_mp_velquorprops(pair_pq, T, 101325.0_dp, v, u, h, s, 0.5_dp, &
                                 d(1), d(2), d(3), d(4), d(5), d(6), d(7), d(8), x, y, error)
    if (error /= two_phase) error stop 'velquorprops failed'
    call show('propane boils at [K]', T, 231.05_dp)
  end subroutine

  subroutine ideal_gas()
    real(dp), external :: brevan_mp_bv_prop
    character(12), parameter :: names(3) = [character(12) :: 'N2', 'O2', 'AR']
    real(dp) :: density
    integer :: error
    density = brevan_mp_bv_prop('PT', 1.01325_dp, 26.85_dp, 3, names, &
                                [0.7812_dp, 0.2096_dp, 0.0092_dp], 'd', error)
    if (error /= 0) error stop 'bv_prop failed'
    call show('air at 300 K and 1 atm, density [kg/m3]', density, 1.177_dp)
  end subroutine

  subroutine steam()
    integer, external :: pwsrpt
    integer :: lu, maxprt, maxerr, reserved, nerr, more(3)
    common /pwserr/ lu, maxprt, maxerr, reserved, nerr, more
    real(dp) :: y(2)
    if (lu /= 6) error stop 'the block pwserr is not shared with the library'
    maxerr = huge(maxerr)
    call vudeze(pwsrpt, 100.0_dp, 500.0_dp, 'V,H.', y)
    call show('steam at 100 bar and 500 C, enthalpy [kJ/kg]', y(2), 3374.6_dp)
  end subroutine

  subroutine table()
    character(80) :: errormsg
    real(dp) :: P
    errormsg = 'No errors'
    call gridova_mp_gdv_setfluid('Velquor', 1, ['carbon_dioxide'], [1.0_dp], errormsg)
    call gridova_mp_gdv_settable(' ', 'consistent', 'bicubic1', 'cell.gdv', 'kdtree', 0, errormsg)
    if (errormsg /= 'No errors') error stop trim(errormsg)
    call gridova_mp_gdv_prop('tv', 'p', 405.0_dp, 0.105_dp, P, errormsg)
    if (errormsg /= 'No errors') error stop trim(errormsg)
    call show('CO2 at 405 K and 0.105 m3/kg, pressure [bar]', P/1e5_dp, 7.18_dp)
  end subroutine

end program

! What libbrevan asks of its host: the data folder of a sub-library.
character(256) function fluidpath(name)
  implicit none
  character(*), intent(in) :: name
  character(256) :: folder
  call getenv_c('ORVALIS_DATA'//char(0), folder)
  fluidpath = folder(:index(folder, char(0)) - 1)//'/'//name//'/'
end function
