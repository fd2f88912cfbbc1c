// Setup / Virtual Radio: the program serves the virtual radio itself and
// reads and writes it through its own serial adapter, as it would a radio.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest/QTest>

#include "channels/ChannelCodec.h"
#include "core/DataFile.h"
#include "link/PortNames.h"
#include "link/qt/LinkDialog.h"
#include "link/qt/PortScan.h"
#include "link/qt/TfSetPort.h"
#include "link/qt/TfVirtualRadio.h"
#include "link/qt/VirtualRadioHost.h"
#include "link/qt/VirtualRadioPort.h"
#include "support/qt/MainFrameFixture.h"
#include "support/qt/WaitFor.h"

namespace kx7q::test {
namespace {

// A click on a check box's box, where a person clicks (its middle may lie
// beyond a short caption, where a click does nothing).
void ClickBox(QCheckBox* box) {
  QStyleOptionButton option;
  option.initFrom(box);
  const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
  QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
}

const QString kComError = "Please check all connections and communication port settings.";

class UiVirtualRadio : public MainFrameFixture {
 protected:
  void SetUp() override {
    StartProgram();
    // The ports found now, the virtual radio's among them, besides made-up ones.
    frame->presentPorts = [this] {
      QStringList found = ports + PresentPorts(QString::fromStdString(db.SettingsPath));
      found.removeDuplicates();
      return found;
    };
    db.All.Modified = false;
  }

  // Fills in the Virtual Radio dialog as a person would, then Ok.
  void StartVirtualRadio(const std::function<void(TfVirtualRadio&)>& choose = {}) {
    dialogAnswers["fVirtualRadio"] = [choose](QDialog& d) {
      auto& dialog = dynamic_cast<TfVirtualRadio&>(d);
      dialog.show();
      // Full speed: the test need not wait for the line.
      if (dialog.cbPace->isChecked()) ClickBox(dialog.cbPace);
      if (choose) choose(dialog);
      QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    };
    frame->MenuAction(35)->trigger();
  }

  VirtualRadioPort* Radio() const { return frame->findChild<VirtualRadioPort*>(); }

  // Program / Read or Write: Ok once the port is open; the read dialog closes
  // by itself, the write dialog (or a read stuck on a wrong model) by Cancel.
  void Transfer(int tag) {
    const char* name = tag == 20 ? "fReadRadio" : "fWriteRadio";
    dialogAnswers[name] = [this](QDialog& d) {
      auto& dialog = dynamic_cast<LinkDialog&>(d);
      dialog.show();
      ASSERT_TRUE(WaitFor([&] { return dialog.Session().Port().IsOpen() || !dialog.isVisible(); }));
      QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
      ASSERT_TRUE(WaitFor([&] { return !dialog.isVisible() || !boxes.Boxes().empty(); }));
      if (!WaitFor([&] { return !dialog.isVisible(); }, 1000)) QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    };
    frame->MenuAction(tag)->trigger();
  }

  static void SetValue(QWidget* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
  }
};

TEST_F(UiVirtualRadio, ReadAndWriteThroughTheSerialAdapter) {
  StartVirtualRadio();
  ASSERT_NE(Radio(), nullptr);
  ASSERT_TRUE(Radio()->Running());
  EXPECT_EQ(db.All.PortName, "COM20");
  EXPECT_EQ(frame->StatusPanel(3), "Port: COM20");

  // The new code plug of the current band with its example channels.
  Transfer(20);
  EXPECT_EQ(boxes.Texts(), QStringList{"Reading Completed."});
  EXPECT_TRUE(db.All.Modified);
  TChannel ch;
  ASSERT_TRUE(DecodeChannel(db.All, 1, ch));
  EXPECT_EQ(FormatFrequency(ch.RxFreq), FormatFrequency(db.All.FreqMin + 6));
  ASSERT_TRUE(DecodeChannel(db.All, 2, ch));
  EXPECT_EQ(ch.RxTone, "67.0");

  boxes.Clear();
  ASSERT_TRUE(EncodeChannelField(db.All, 5, ChannelField::RxFreq, FormatFrequency(db.All.FreqMin + 1.25)));
  Transfer(21);
  ASSERT_EQ(boxes.Texts().size(), 1);
  EXPECT_EQ(boxes.Texts()[0].section('\n', 0, 0), "Writing Completed and verified.");
  // Practice keeps its backups apart from those of real radios.
  EXPECT_TRUE(boxes.Texts()[0].contains(QString::fromStdString(dir.File("data") + "/kx7q/backups/virtual/")))
      << boxes.Texts()[0].toStdString();
  const RadioMemory& memory = Radio()->Host()->Radio().Radio().Memory();
  for (int a = 0; a < kWriteSize; ++a) ASSERT_EQ(memory[static_cast<std::size_t>(a)], db.All.Radio(a)) << a;
}

TEST_F(UiVirtualRadio, PortDialogShowsItAndAnotherPortStopsIt) {
  const std::string before = db.All.PortName;
  StartVirtualRadio();
  const QString device = Radio()->DevicePath();
  ASSERT_FALSE(device.isEmpty());

  for (bool chooseAnother : {false, true}) {
    SCOPED_TRACE(chooseAnother);
    QString shown;
    dialogAnswers["fSetPort"] = [&](QDialog& d) {
      auto& dialog = dynamic_cast<TfSetPort&>(d);
      dialog.show();
      shown = dialog.PortButton(20)->text();
      EXPECT_TRUE(dialog.PortButton(20)->isEnabled());
      EXPECT_TRUE(dialog.PortButton(20)->isChecked());
      EXPECT_EQ(dialog.PortButton(4)->text(), "COM4");
      if (!chooseAnother) {
        QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
        return;
      }
      QTest::mouseClick(dialog.PortButton(4), Qt::LeftButton);
      QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    };
    frame->MenuAction(31)->trigger();
    EXPECT_EQ(shown, "COM20 (virtual radio)");
    EXPECT_EQ(Radio()->Running(), !chooseAnother);
    EXPECT_EQ(IsRunPort("COM20"), !chooseAnother);
  }
  EXPECT_EQ(db.All.PortName, "COM4");
  EXPECT_EQ(frame->StatusPanel(3), "Port: COM4");
  EXPECT_FALSE(QFile::exists(device));  // the terminal is gone
  EXPECT_NE(before, "COM4");
}

// Its number is chosen by the device files alone: a port that another program
// holds (which a scan by opening would miss) is not taken, and no device is
// opened for it.
TEST_F(UiVirtualRadio, ChoosesItsNumberWithoutOpeningDevices) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  const QString held = QString::fromLatin1(::ptsname(master));
  {
    QFile ini(QString::fromStdString(db.SettingsPath));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(("[Ports]\nCOM20=" + held + "\n").toUtf8());
  }
  QSerialPort other(held);
  ASSERT_TRUE(other.open(QIODevice::ReadWrite));
  frame->existingPorts = [this](bool describe) {
    return ExistingPorts(QString::fromStdString(db.SettingsPath), describe);
  };
  StartVirtualRadio();
  EXPECT_EQ(db.All.PortName, "COM19");
  other.close();
  ::close(master);
}

TEST_F(UiVirtualRadio, ClosingTheProgramStopsItAndSavesTheFormerPort) {
  const std::string before = db.All.PortName;
  StartVirtualRadio();
  ASSERT_EQ(db.All.PortName, "COM20");
  frame->close();
  EXPECT_FALSE(IsRunPort("COM20"));
  EXPECT_EQ(db.All.PortName, before);
  QFile settings(QString::fromStdString(db.SettingsPath));
  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(settings.readAll());
  EXPECT_TRUE(text.contains("Com=" + QString::fromStdString(before))) << text.toStdString();
  EXPECT_FALSE(text.contains("COM20")) << text.toStdString();
}

TEST_F(UiVirtualRadio, ChosenFaultsReachTheRadio) {
  const struct {
    const char* control;
    QString value;  // "" for a switch
    QString message;
    int blocksServed;  // by the radio in the last session; -1: not checked
  } cases[] = {
      {"cbSilent", "", kComError, -1},
      {"cbOtherModel", "AB12", "Model Type Wrong.", 0},
      {"cbSilentAfter", "7", kComError, 7},
      {"cbBreakAfter", "5", "Reading Completed.", 54},  // the read starts again once, and completes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    StartVirtualRadio([&](TfVirtualRadio& dialog) {
      // The dialog shows the running radio's faults: the last case's is ticked.
      for (const auto& row : dialog.FaultRows())
        if (row.check->isChecked()) ClickBox(row.check);
      auto* check = dialog.findChild<QCheckBox*>(c.control);
      ASSERT_NE(check, nullptr);
      ClickBox(check);
      EXPECT_TRUE(check->isChecked());
      if (!c.value.isEmpty()) SetValue(dialog.findChild<QWidget*>(QString(c.control) + "Value"), c.value);
    });
    ASSERT_TRUE(Radio()->Running());
    boxes.Clear();
    db.All.Modified = false;
    Transfer(20);
    ASSERT_FALSE(boxes.Texts().isEmpty());
    EXPECT_EQ(boxes.Texts().last().section('\n', 0, 0), c.message);
    if (c.blocksServed >= 0) {
      EXPECT_EQ(Radio()->Host()->Radio().Radio().BlocksServed(), c.blocksServed);
    }
  }
}

TEST_F(UiVirtualRadio, DataFileAsMemoryAndOneThatCannotBeUsed) {
  // A data file for the radio: a code plug of the program's own, channel 3 marked.
  ASSERT_TRUE(EncodeChannelField(db.All, 3, ChannelField::RxFreq, FormatFrequency(db.All.FreqMin + 2.5)));
  const std::string path = dir.File("radio.dat");
  ASSERT_TRUE(WriteDataFile(db.All, path).ok());
  for (const std::string& file : {dir.File("missing.dat"), path}) {
    SCOPED_TRACE(file);
    boxes.Clear();
    bool accepted = false;
    dialogAnswers["fVirtualRadio"] = [&](QDialog& d) {
      auto& dialog = dynamic_cast<TfVirtualRadio&>(d);
      dialog.show();
      dialog.chooseFile = [&] { return QString::fromStdString(file); };
      QTest::mouseClick(dialog.btnBrowse, Qt::LeftButton);
      EXPECT_TRUE(dialog.rbFile->isChecked());
      EXPECT_FALSE(dialog.cbModel->isEnabled());
      QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
      accepted = dialog.result() == QDialog::Accepted;
    };
    frame->MenuAction(35)->trigger();
    if (file != path) {
      EXPECT_FALSE(accepted);  // the dialog stays open with the reason
      ASSERT_EQ(boxes.Texts().size(), 1);
      EXPECT_TRUE(boxes.Texts()[0].startsWith("The file cannot be read or written.")) << boxes.Texts()[0].toStdString();
      EXPECT_TRUE(Radio() == nullptr || !Radio()->Running());
      continue;
    }
    ASSERT_TRUE(accepted);
    const RadioMemory& memory = Radio()->Host()->Radio().Radio().Memory();
    for (int a = 0; a < kRadioSize; ++a) ASSERT_EQ(memory[static_cast<std::size_t>(a)], db.All.Radio(a)) << a;
  }
}

// Opened again, the dialog shows the radio that runs: its model, band,
// memory, faults and pace; Cancel leaves that radio running.
TEST_F(UiVirtualRadio, TheDialogShowsTheRunningRadio) {
  QString chosenBand;
  StartVirtualRadio([&](TfVirtualRadio& dialog) {
    dialog.cbModel->setCurrentIndex(dialog.cbModel->count() - 1);
    emit dialog.cbModel->activated(dialog.cbModel->currentIndex());
    dialog.cbBand->setCurrentIndex(dialog.cbBand->count() - 1);
    chosenBand = dialog.cbBand->currentText();
    ClickBox(dialog.findChild<QCheckBox*>("cbSilentAfter"));
    SetValue(dialog.findChild<QWidget*>("cbSilentAfterValue"), "7");
  });
  ASSERT_TRUE(Radio()->Running());
  const QString port = Radio()->PortName();
  QString model, band, value;
  bool silentAfter = false, fromFile = true, pace = true, silent = true;
  dialogAnswers["fVirtualRadio"] = [&](QDialog& d) {
    auto& dialog = dynamic_cast<TfVirtualRadio&>(d);
    model = dialog.cbModel->currentText();
    band = dialog.cbBand->currentText();
    fromFile = dialog.rbFile->isChecked();
    silentAfter = dialog.findChild<QCheckBox*>("cbSilentAfter")->isChecked();
    value = dialog.findChild<QSpinBox*>("cbSilentAfterValue")->text();
    silent = dialog.findChild<QCheckBox*>("cbSilent")->isChecked();
    pace = dialog.cbPace->isChecked();
    QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
  };
  frame->MenuAction(35)->trigger();
  EXPECT_EQ(model, QString::fromStdString(db.MacList.Get(db.MacList.Count() - 1)->Name));
  EXPECT_EQ(band, chosenBand);
  EXPECT_FALSE(fromFile);
  EXPECT_TRUE(silentAfter);
  EXPECT_EQ(value, "7");
  EXPECT_FALSE(silent);
  EXPECT_FALSE(pace);
  EXPECT_TRUE(Radio()->Running());
  EXPECT_EQ(Radio()->PortName(), port);
}

}  // namespace
}  // namespace kx7q::test
