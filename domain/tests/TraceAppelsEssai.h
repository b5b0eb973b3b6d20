#pragma once
// The trace of the guarded operations' failed calls ("DebugME"), written to
// a file of its own for the object's life; the tests read back the lines
// that name a guarded operation.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/TraceSimple.h"
#include "platform/Conversions.h"

namespace TraceAppelsEssai {

class TTraceAppels {
 public:
  // AFichier: the start of the file's name, unique per test file.
  explicit TTraceAppels(const std::string& AFichier)
      : FFichier(std::filesystem::temp_directory_path() / (AFichier + "-" + std::to_string(::getpid()) + ".log")) {
    std::filesystem::remove(FFichier);
    FTrace = std::make_unique<TTraceSimple>(u"DebugME", false, 1, false, DepuisUtf8(FFichier.string()));
    FTrace->Activer(1);
  }
  ~TTraceAppels() {
    FTrace.reset();
    std::filesystem::remove(FFichier);
  }
  TTraceAppels(const TTraceAppels&) = delete;
  TTraceAppels& operator=(const TTraceAppels&) = delete;

  // The lines written so far that name a guarded operation.
  std::vector<std::string> Lignes() const {
    std::ifstream lecture(FFichier);
    std::vector<std::string> lignes;
    for (std::string ligne; std::getline(lecture, ligne);)
      if (ligne.find("TraitementsTrv_") != std::string::npos) lignes.push_back(ligne);
    return lignes;
  }

 private:
  std::filesystem::path FFichier;
  std::unique_ptr<TTraceSimple> FTrace;
};

}  // namespace TraceAppelsEssai
