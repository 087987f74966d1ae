# Precompiled headers: the standard library, Qt, GoogleTest and JSON headers
# that nearly every source of the application and of its tests includes are
# parsed once a target rather than once a source. Only third-party headers go
# in, and every source still includes what it uses: a build with the option
# off must compile as well.
#
# The compiler cache does not store objects compiled with a precompiled
# header (it would need sloppiness settings that let it miss a changed
# definition), so a build that mostly hits the cache may be faster with the
# option off.
option(SAYLINE_PCH "Precompile the library headers of the application and its test programs" ON)

set(SAYLINE_PCH_STD_HEADERS
  <algorithm> <array> <atomic> <chrono> <cmath> <condition_variable> <cstddef> <cstdint> <deque>
  <filesystem> <functional> <map> <memory> <mutex> <optional> <set> <stdexcept> <stop_token> <string>
  <string_view> <thread> <utility> <vector>)

set(SAYLINE_PCH_QT_HEADERS
  <QApplication> <QByteArray> <QCheckBox> <QColor> <QComboBox> <QCoreApplication> <QEvent> <QFont> <QFrame>
  <QGuiApplication> <QHBoxLayout> <QLabel> <QLineEdit> <QLocale> <QMessageBox> <QMetaObject>
  <QNetworkAccessManager> <QNetworkReply> <QNetworkRequest> <QObject> <QPainter> <QPointer> <QPushButton>
  <QScrollArea> <QScrollBar> <QSignalBlocker> <QStandardPaths> <QString> <QStringList> <QThreadPool> <QTimer>
  <QToolButton> <QUrl> <QVBoxLayout> <QWidget>)

set(SAYLINE_PCH_TEST_HEADERS <gtest/gtest.h> <gmock/gmock.h> <fstream> <future> <sstream> <nlohmann/json.hpp>)

set(SAYLINE_PCH_QT_TEST_HEADERS <QTest> <QSignalSpy> <QDir> <QElapsedTimer> <QTemporaryDir>)

# Precompiles the given headers for <target>, unless SAYLINE_PCH is off.
function(sayline_precompile_headers target)
  if(SAYLINE_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# A test program shares one precompiled header with the programs that link
# the same libraries, and so compile with the same definitions and options
# (GCC refuses a header precompiled under other definitions, clang one built
# without -pthread). The first program of each kind builds it.
function(sayline_test_precompile_headers target)
  if(NOT SAYLINE_PCH)
    return()
  endif()
  get_target_property(libraries ${target} LINK_LIBRARIES)
  # GCC 12 at -O2 takes std::string concatenations in the engine's tests for
  # overflows (-Warray-bounds, a known false positive) once their headers come
  # precompiled: under GCC only the application's test programs use them.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT "sayline_core" IN_LIST libraries)
    return()
  endif()
  set(headers ${SAYLINE_PCH_STD_HEADERS} ${SAYLINE_PCH_TEST_HEADERS})
  if("sayline_core" IN_LIST libraries)
    list(APPEND headers ${SAYLINE_PCH_QT_HEADERS} ${SAYLINE_PCH_QT_TEST_HEADERS})
  endif()
  list(SORT libraries)
  list(REMOVE_DUPLICATES libraries)
  string(MAKE_C_IDENTIFIER "${libraries}" kind)
  get_property(donor GLOBAL PROPERTY SAYLINE_TEST_PCH_${kind})
  if(donor)
    target_precompile_headers(${target} REUSE_FROM ${donor})
  else()
    set_property(GLOBAL PROPERTY SAYLINE_TEST_PCH_${kind} ${target})
    target_precompile_headers(${target} PRIVATE ${headers})
  endif()
endfunction()
