// The JSON of kx7q-cli show, diff and backups: valid JSON, one convention
// (format 2: null for no tone and no TX frequency, texts without padding), and
// every key show prints can be given back to set.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <filesystem>

#include "channels/ChannelColumns.h"
#include "settings/SettingsByKey.h"
#include "support/CliFixture.h"

namespace kx7q {
namespace {

std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

class CliJson : public test::CliFixture {
 protected:
  // The JSON object a command prints; fails the test when it is not one.
  QJsonObject Json(const std::string& args, int status = 0) {
    const test::CliRun r = Cli(args);
    EXPECT_EQ(r.status, status) << args << ": " << r.err;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << args << ": " << error.errorString().toStdString() << "\n" << r.out;
    EXPECT_EQ(doc.object().value("format").toInt(), 2) << args;
    return doc.object();
  }

  // "set FILE" with every key of show --json's channels and settings, in the
  // order set takes them (rx first: it makes the channel).
  std::string SetArgumentsOf(const QJsonObject& shown) {
    std::string args;
    for (const QJsonValue& value : shown.value("channels").toArray()) {
      const QJsonObject channel = value.toObject();
      EXPECT_EQ(channel.size(), 13);  // the number and twelve fields
      const std::string prefix = "ch" + std::to_string(channel.value("number").toInt()) + ".";
      for (const ChannelColumn& c : ChannelColumns()) {
        if (!c.hasField) continue;
        EXPECT_TRUE(channel.contains(c.key)) << c.key;
        args += " " + Quoted(prefix + c.key + "=" + channel.value(c.key).toString().toStdString());  // null: ""
      }
    }
    const QJsonObject settings = shown.value("settings").toObject();
    EXPECT_EQ(settings.size(), static_cast<qsizetype>(SettingKeys().size()));
    for (const SettingKey& s : SettingKeys()) {
      EXPECT_TRUE(settings.contains(QString::fromStdString(s.key))) << s.key;
      if (s.readOnly) continue;
      const QJsonValue v = settings.value(QString::fromStdString(s.key));
      const std::string text = v.isBool() ? (v.toBool() ? "true" : "false") : v.toString().toStdString();
      args += " " + Quoted(s.key + "=" + text);
    }
    return args;
  }
};

TEST_F(CliJson, EveryKeyOfShowGoesBackThroughSet) {
  ASSERT_EQ(Cli("new -o a.dat").status, 0);
  test::CliRun r = Cli(
      "set a.dat ch1.rx=462.5625 ch1.decode=67 ch1.encode=D023N ch1.power=Low ch1.wide_narrow=Narrow "
      "ch1.scan_add=Yes ch1.compander=Yes ch1.scrambler=Yes ch1.busy_lock=Yes ch1.ptt_id=On ch1.epilogue=OFF "
      "ch2.rx=446.00625 ch2.tx= ch5.rx=410 ch5.tx=415.5 ch5.decode=D754I "
      "squelch_level=3 tx_time_out=Off voice=English 'key_1=Transient Monmome' fm_scan_lower=90 fm_scan_upper=100 "
      "'begin_of_tx=12A#' 'end_of_tx=*0' stun_code=99 dtmf_side_tone=false serial_number=a12");
  ASSERT_EQ(r.status, 0) << r.err;
  const QJsonObject a = Json("show --json a.dat");

  // The convention, where a new code plug and the set above put it to the test.
  const QJsonArray channels = a.value("channels").toArray();
  ASSERT_EQ(channels.size(), 3);
  const QJsonObject noTx = channels[1].toObject();
  for (const char* key : {"tx", "decode", "encode"}) EXPECT_TRUE(noTx.value(key).isNull()) << key;
  EXPECT_TRUE(channels[2].toObject().value("encode").isNull());
  EXPECT_EQ(channels[0].toObject().value("encode").toString(), "D023N");
  const QJsonObject settings = a.value("settings").toObject();
  EXPECT_EQ(settings.value("serial_number").toString(), "A12");  // 16 bytes in the file
  for (auto it = settings.begin(); it != settings.end(); ++it)
    if (it->isString()) EXPECT_EQ(it->toString(), it->toString().trimmed()) << it.key().toStdString();

  ASSERT_EQ(Cli("new -o b.dat").status, 0);
  r = Cli("set b.dat" + SetArgumentsOf(a));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");  // nothing clamped, no tone replaced: each value stands as shown
  QJsonObject b = Json("show --json b.dat");
  // The dates are the files' own.
  QJsonObject expected = a;
  QJsonObject bSettings = b.value("settings").toObject(), aSettings = a.value("settings").toObject();
  for (const char* date : {"write_time", "leave_factory_time"}) {
    bSettings.remove(date);
    aSettings.remove(date);
  }
  b.insert("settings", bSettings);
  expected.insert("settings", aSettings);
  EXPECT_EQ(b, expected) << QJsonDocument(b).toJson().toStdString();
}

TEST_F(CliJson, DiffAndBackupsFollowTheConvention) {
  ASSERT_EQ(Cli("new -o a.dat").status, 0);
  ASSERT_EQ(Cli("set a.dat ch1.rx=462.5625 ch1.tx= serial_number=K7").status, 0);
  ASSERT_EQ(Cli("new -o b.dat").status, 0);
  ASSERT_EQ(Cli("set b.dat ch1.rx=462.5625 ch1.decode=D023N").status, 0);

  const QJsonObject diff = Json("diff --json a.dat b.dat", 1);
  std::map<std::string, std::pair<QJsonValue, QJsonValue>> values;
  for (const QJsonValue& d : diff.value("differences").toArray())
    values[d.toObject().value("key").toString().toStdString()] = {d.toObject().value("first"),
                                                                  d.toObject().value("second")};
  EXPECT_TRUE(values["ch1.tx"].first.isNull());
  EXPECT_EQ(values["ch1.tx"].second.toString(), "462.56250");
  EXPECT_TRUE(values["ch1.decode"].first.isNull());
  EXPECT_EQ(values["serial_number"].first.toString(), "K7");
  EXPECT_EQ(values["serial_number"].second.toString(), "");
  EXPECT_EQ(values.count("ch1.encode"), 0u);  // no tone in both: no difference

  // A write keeps the radio's memory first: the virtual radio holds a.dat.
  const test::CliRun w = Cli("write --no-verify --backup-dir kept --port virtual:a.dat b.dat");
  ASSERT_EQ(w.status, 0) << w.err;
  const QJsonObject listed = Json("backups --json --backup-dir kept");
  EXPECT_EQ(listed.value("folder").toString().toStdString(), "kept");
  const QJsonArray backups = listed.value("backups").toArray();
  ASSERT_EQ(backups.size(), 1);
  const QJsonObject kept = backups[0].toObject();
  EXPECT_EQ(kept.value("model").toString(), "QMV4");
  EXPECT_EQ(kept.value("serial_number").toString(), "K7");
  EXPECT_FALSE(kept.value("time").toString().isEmpty());
  const std::string file = kept.value("file").toString().toStdString();
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir.path()) / file)) << file;

  const QJsonObject none = Json("backups --json --backup-dir empty");
  EXPECT_TRUE(none.value("backups").toArray().isEmpty());
}

}  // namespace
}  // namespace kx7q
