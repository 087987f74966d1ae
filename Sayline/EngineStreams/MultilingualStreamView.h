#pragma once
// The multilingual engine stream screen: the widgets over
// MultilingualStreamState. A toolbar (title, the offline-captions tip,
// "Restart" or "Info", back), then a scrolling column: the local server
// panel, the header (stream button, small QR code, translate icon, language
// stepper), the translation panes, the options and large QR panels while the
// QR code is expanded, the language pickers (large multilingual model only),
// the permission notice, the transcript box and the banner.
//
// The parts it shares with Stream16 are EngineStreamView's; this class lays
// them out and adds the operator rows (sliders, compute units). The screen
// owns its state and its local server; everything in `Environment` must
// outlive it. Links and the tutorial open through `openUrl` (tests inject it
// so no browser starts). The view's own counters (translate taps, QR
// openings) live as long as the screen.
//
// Thread: GUI thread only. Failure: nothing here aborts; failures end in a
// toast or a printed line (see the state).

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "Sayline/Common/QRCodeView.h"
#include "Sayline/Common/RefreshTicker.h"
#include "Sayline/Common/Retranslations.h"
#include "Sayline/Common/Tip17SubView.h"
#include "Sayline/Common/Tips.h"
#include "Sayline/EngineStreams/EngineStreamScreen.h"
#include "Sayline/EngineStreams/MultilingualStreamState.h"
#include "Sayline/Server/FailoverNotifier.h"
#include "Sayline/Server/LocalServerSubView.h"
#include "Sayline/Common/Scheduler.h"

namespace sayline {

class MultilingualStreamView : public EngineStreamScreen<MultilingualStreamState> {
  Q_OBJECT
 public:
  static constexpr int operatorRowsFrom = 11;

  // The screen's one-second beat, when none is given: the process-wide one
  // (EngineStreamSession::secondTicker()).
  using Environment = EngineStreamEnvironment<MultilingualStreamServices>;

  MultilingualStreamView(Environment environment, QString streamName, QString description, QString outputLanguage,
                         std::shared_ptr<kestrun::Kestrun> engine, std::function<void()> leave = {},
                         QWidget* parent = nullptr);

  // --- Actions (what the controls do) ---
  void swapLanguages() override;
  void showInfo() { showTips(); }
  QString infoText() const { return tipsText(); }

  // --- What is on screen (for tests and accessibility checks) ---
  int shownNumberOfLanguages() const;
  QPushButton* infoButton() const { return info_; }
  QMessageBox* infoAlert() const { return tipsAlert(); }
  QWidget* translationPanes() const { return panes_; }
  QWidget* setUpBlock() const { return packArea_; }
  QLabel* livePaneText(int number) const;
  QWidget* fifthLanguageRow() const { return fifthRow_; }
  QWidget* optionsPanel() const { return options_; }
  QWidget* operatorRows() const { return operatorRows_; }
  QSlider* slider(int row) const { return sliders_.at(row); }  // 0 to 3, in row order
  QLabel* sliderLabel(int row) const { return sliderLabels_.at(row); }
  QButtonGroup* encoderUnits() const { return encoderUnits_; }
  QButtonGroup* decoderUnits() const { return decoderUnits_; }
  QToolButton* askQuestionsInfoButton() const { return optionRows_->questionsInfoButton(); }
  QToolButton* autoRestartInfoButton() const { return optionRows_->autoRestartInfoButton(); }
  QWidget* qrPanel() const { return qrPanel_; }
  QWidget* pickerRow() const { return pickers_; }
  QLabel* permissionNotice() const { return permission_; }
  QLabel* banner() const { return message_; }

  // The slider rows' value texts: "%.2f", shortest with one decimal, "%.0f".
  static QString shortestDecimal(double value);

 protected:
  void refresh() override;
  void refreshTranscript() override;
  QString translationSource() const override;
  QAbstractButton* newTipsButton(QWidget* bar) override;
  QString localPageLine(const QString& address, std::uint16_t port) const override;
  void livePaneMade(int index, LiveTranslatorView* pane) override;

 private:
  QWidget* buildHeader();
  QWidget* buildPanes();
  QWidget* buildOptions();
  QWidget* buildQRPanel();
  QWidget* buildPickers();
  QWidget* buildTranscript();
  QWidget* buildSliderRow(int row);
  QButtonGroup* buildUnitsRow(QWidget* parent, QLayout* layout, const char* title, bool encoder);
  void refreshLiveTexts();
  void refreshOptionsPanel();

  QPushButton* info_ = nullptr;
  QWidget* stepper_ = nullptr;
  QWidget* panes_ = nullptr;
  std::array<QLabel*, 4> liveText_{};
  QWidget* options_ = nullptr;
  QWidget* operatorRows_ = nullptr;
  std::array<QSlider*, 4> sliders_{};
  std::array<QLabel*, 4> sliderLabels_{};
  QButtonGroup* encoderUnits_ = nullptr;
  QButtonGroup* decoderUnits_ = nullptr;
  QWidget* qrPanel_ = nullptr;
  QWidget* pickers_ = nullptr;
};

}  // namespace sayline
