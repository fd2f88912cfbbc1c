#pragma once
// The files the build puts beside the program (language files, the default
// SysInfo.Ini, the manuals), for tests that start the program as shipped.

#include <gtest/gtest.h>

#include <QFile>
#include <string>

namespace kx7q::test {

inline std::string Shipped(const char* name) {
  QFile file(QString(KX7Q_BIN_DIR) + "/" + name);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll().toStdString();
}

}  // namespace kx7q::test
