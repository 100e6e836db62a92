// A scripted stand-in for the block editor window's questions and modal
// dialogs (TProgramGraphQuestions): each question is recorded and answered
// from the fields below.
//
//   hlxk::fakes::FakeProgramGraphQuestions questions;
//   questions.speaker = "兔子"_gbk;
//   window.Questions = &questions;        // detach with window.Questions = nullptr
//   ... code under test ...
//   EXPECT_EQ(questions.speakerQuestions, 1);
//
// A test that works with the dialog shown (the phone upload, the new
// program) derives from the fake and overrides that one method.
#pragma once

#include <optional>
#include <vector>

#include "blockeditor/ui/program_graph_questions.h"
#include "platform/ui_services.h"

namespace hlxk::fakes {

class FakeProgramGraphQuestions : public TProgramGraphQuestions {
 public:
  struct TProjectNameQuestion {
    QWidget* near = nullptr;
    bool centred = false;
    AnsiString base;
  };
  struct TWordsQuestion {
    AnsiString text;
    bool subtitles = false;
  };
  struct TTextFileQuestion {
    AnsiString text, sound, caption;
  };

  // --- What the window asked ------------------------------------------------------------------
  int splitQuestions = 0, phoneUploads = 0, newPrograms = 0, speakerQuestions = 0;
  std::vector<TProjectNameQuestion> projectNameQuestions;
  std::vector<TStringList> nameChoices;
  std::vector<TWordsQuestion> wordsQuestions;
  std::vector<TTextFileQuestion> textFileQuestions;

  // --- Answers ------------------------------------------------------------------------------
  int splitAnswer = platform::kIdCancel;
  AnsiString projectName;
  int phoneUploadResult = 0, newProgramResult = 0;
  AnsiString chosenName, speaker;
  std::optional<TWordsEdit> words;
  std::optional<AnsiString> textFile;

  int SplitPage() override {
    ++splitQuestions;
    return splitAnswer;
  }
  AnsiString ProjectName(QWidget* near, bool centred, const AnsiString& base) override {
    projectNameQuestions.push_back({near, centred, base});
    return projectName;
  }
  int PhoneUpload(Tdlg_read_sj&) override {
    ++phoneUploads;
    return phoneUploadResult;
  }
  int NewProgram(Tdlg_program_graph_new&) override {
    ++newPrograms;
    return newProgramResult;
  }
  AnsiString ChooseName(const TStringList& names) override {
    nameChoices.push_back(names);
    return chosenName;
  }
  AnsiString ChooseSpeaker() override {
    ++speakerQuestions;
    return speaker;
  }
  std::optional<TWordsEdit> EditWords(const AnsiString& text, bool subtitles) override {
    wordsQuestions.push_back({text, subtitles});
    return words;
  }
  std::optional<AnsiString> EditTextFile(const AnsiString& text, const AnsiString& sound,
                                         const AnsiString& caption) override {
    textFileQuestions.push_back({text, sound, caption});
    return textFile;
  }
};

}  // namespace hlxk::fakes
