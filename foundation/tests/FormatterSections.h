#pragma once
// Test helper: a binary formatter that also writes, as text, what the trace
// forms of invocation information give it: a section opened as "Nom(", closed
// as ")", strings as they are, integers in decimal and GUIDs in their text
// form, e.g. "Classe(TSerialisateurParametreRaw)Taille(4)".
#include "foundation/BinaryFormatter.h"
#include "platform/Encodage.h"
#include "platform/Format.h"

class TFormatterSections : public TBinaryFormatter {
 public:
  TFormatterSections() : TBinaryFormatter(TEncoding::UTF8(), true, nullptr, false, nullptr) {}

  int32_t BeginWriteSection(ChaineVue ANom) override {
    FTexte += ANom;
    FTexte += u"(";
    return 0;
  }
  int32_t EndWriteSection() override {
    FTexte += u")";
    return 0;
  }
  int32_t WriteString(ChaineVue AValeur) override {
    FTexte += AValeur;
    return 0;
  }
  int32_t WriteLongInt(int32_t AValeur) override {
    FTexte += Format(u"%d", {AValeur});
    return 0;
  }
  int32_t WriteGUID(const TGUID& AValeur) override {
    FTexte += GUIDToString(AValeur);
    return 0;
  }

  Chaine FTexte;
};
