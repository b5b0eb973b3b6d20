#pragma once
// The line formatter of the journals: each value becomes one line of the
// text file, "<indentation><text>" ended by CR LF, indented one unit deeper
// inside each section (whose name is written as a line of its own). The
// header of a new file comes before its first line. Writes only.
#include "foundation/CustomFormateurTexte.h"

class TFormateurTexte : public TCustomFormateurTexte {
  MK_CLASSE(TFormateurTexte);

 public:
  // No container; the indentation starts empty.
  TFormateurTexte(TEncoding* AEncodage, ChaineVue AUniteIndentation, ChaineVue AEntete, bool AProprietaireFlux,
                  TStream* AFlux, bool ALeverExceptions);

  // The indentation, AText and CR LF (an empty text makes an empty line).
  int32_t EcrireBrut(ChaineVue AText) override;
  // Writes ANom as a line, then indents one unit deeper; answers 0.
  int32_t BeginWriteSection(ChaineVue ANom) override;
  // Indents one unit deeper; answers 0.
  int32_t BeginReadSection(ChaineVue ANom) override;
  // One unit less (never below none); answer 0.
  int32_t EndWriteSection() override;
  int32_t EndReadSection() override;

 private:
  void Desindenter();

  Chaine FUniteIndentation;
  Chaine FIndentation;
};
