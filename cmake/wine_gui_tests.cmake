# Every GUI test of the Windows build, run under Wine (tools/wine-run.sh.in),
# each test case one CTest entry as on Linux, found when CTest runs (Wine is
# not needed to build). Tests of real windows, focus, keys, fonts and pixels
# run on the windows platform on a display; every other one offscreen. The
# number tests run a second time with the regional settings' separator ".".
set(tarvolin_windowed_suites
  KeyboardWalkTest FocusVisibilityTest RecordMenuTest RecordPdfTest ViewerPrintTest)
# Tests of an X server's keyboard layouts (xdotool, setxkbmap) and of a
# private CUPS daemon: Linux's own clients, with nothing to drive on Windows.
set(tarvolin_linux_only "RussianLayoutKeysTest.*:RussianLayoutTest.*:CupsPrintTest.*")
# The pages' typed numbers with the separator the settings give (the spin
# field's own tests set theirs, both ways, in every run).
set(tarvolin_number_suites TypedNumbersTest EntryLimitsTest)
list(TRANSFORM tarvolin_windowed_suites APPEND ".*" OUTPUT_VARIABLE tarvolin_windowed)
list(TRANSFORM tarvolin_number_suites APPEND ".*" OUTPUT_VARIABLE tarvolin_numbers)
string(JOIN ":" tarvolin_windowed ${tarvolin_windowed})
string(JOIN ":" tarvolin_numbers ${tarvolin_numbers})

gtest_discover_tests(gui_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 300 NO_PRETTY_VALUES
  TEST_LIST gui_tests_offscreen
  TEST_FILTER "-FitTest.*:${tarvolin_windowed}:${tarvolin_linux_only}"
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
gtest_discover_tests(gui_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 300 NO_PRETTY_VALUES
  TEST_LIST gui_tests_windowed
  TEST_FILTER "${tarvolin_windowed}"
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=windows" TIMEOUT 300 RESOURCE_LOCK wine_display)
gtest_discover_tests(gui_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 300 NO_PRETTY_VALUES
  TEST_LIST gui_tests_point
  TEST_PREFIX "Point."
  TEST_FILTER "${tarvolin_numbers}"
  # One variable per property: the discovery passes the properties on as a
  # list, so "A=1;B=2" would split into property names of their own (and the
  # run would be the comma's again).
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    ENVIRONMENT_MODIFICATION "TARVOLIN_WINE_DECIMAL=set:." TIMEOUT 300)

# One window at a time has the display's focus: the tests on the windows
# platform take turns (RESOURCE_LOCK). The tests read Qt's Russian texts
# where Debian installs them, and Qt's plugins from the cross-built Qt.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/qt.conf
  "[Paths]\nPrefix=Z:${TARVOLIN_WINDOWS_QT}\nTranslations=Z:/usr/share/qt6/translations\n")

# The fit test as a whole, on the windows platform with Windows' Tahoma.
add_test(NAME FitTest.WithTahoma COMMAND gui_tests --gtest_filter=FitTest.*)
set_tests_properties(FitTest.WithTahoma PROPERTIES TIMEOUT 600 RESOURCE_LOCK wine_display ENVIRONMENT
  "QT_QPA_PLATFORM=windows;TARVOLIN_EXPECT_FONT=Tahoma")
