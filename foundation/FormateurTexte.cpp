#include "foundation/FormateurTexte.h"

MK_DEFINIR_CLASSE(TFormateurTexte, TCustomFormateurTexte, nullptr)

TFormateurTexte::TFormateurTexte(TEncoding* AEncodage, ChaineVue AUniteIndentation, ChaineVue AEntete,
                                 bool AProprietaireFlux, TStream* AFlux, bool ALeverExceptions)
    : TCustomFormateurTexte(AEncodage, nullptr, AEntete, AProprietaireFlux, AFlux, ALeverExceptions),
      FUniteIndentation(AUniteIndentation) {}

int32_t TFormateurTexte::EcrireBrut(ChaineVue AText) {
  Chaine ligne = FIndentation;
  ligne.append(AText);
  ligne.append(u"\r\n");
  return TCustomFormateurTexte::EcrireBrut(ligne);
}

int32_t TFormateurTexte::BeginWriteSection(ChaineVue ANom) {
  EcrireBrut(ANom);
  FIndentation.append(FUniteIndentation);
  return 0;
}

int32_t TFormateurTexte::BeginReadSection(ChaineVue) {
  FIndentation.append(FUniteIndentation);
  return 0;
}

int32_t TFormateurTexte::EndWriteSection() {
  Desindenter();
  return 0;
}

int32_t TFormateurTexte::EndReadSection() {
  Desindenter();
  return 0;
}

void TFormateurTexte::Desindenter() {
  FIndentation.resize(FIndentation.size() > FUniteIndentation.size()
                          ? FIndentation.size() - FUniteIndentation.size()
                          : 0);
}
