#pragma once
// TFormateurXml: a text formatter that writes each section as an XML element
// (begin: "<" name ">", end: "</" name ">") and each value as the element's
// text, "&", "<" and ">" escaped (quotes are left as they are), after the
// UTF-8 byte-order mark and the declaration
// "<?xml version="1.0" encoding="UTF-8"?>". The identity card of a base is
// written with it.
//
// Reading parses the whole stream at the first read from position 0 (a text
// that does not parse raises "XML mal formé"), then walks every element and
// text node in document order: beginning a section expects an element of
// that name ("Type de noeud inattendu" otherwise); a value is the current
// text node's text, or empty (nothing consumed) when the current node is not
// a text node. Ending a section that was never begun raises "Des balises XML
// ouvrantes et fermantes ne concordent pas.". Not thread-safe.
#include <vector>

#include "foundation/CustomFormateurTexte.h"
#include "platform/DocumentXml.h"

class TFormateurXml : public TCustomFormateurTexte {
  MK_CLASSE(TFormateurXml);

 public:
  // AFlux is not owned; UTF-8, raising on failure.
  TFormateurXml(TStream* AFlux, const Chaine& ANom = Chaine());

  int32_t BeginWriteSection(ChaineVue ANom) override;
  int32_t EndWriteSection() override;
  int32_t BeginReadSection(ChaineVue ANom) override;
  int32_t EndReadSection() override;
  int32_t WriteString(ChaineVue AValeur) override;
  int32_t LireBrut(Chaine& AText) override;

  const Chaine& GetNom() const { return FNom; }

 private:
  // Parses the stream once, when reading starts at its beginning.
  void PreparerLecture();

  Chaine FNom;
  std::vector<Chaine> FElementsOuverts;
  TDocumentXml FDocument;
  std::vector<TNoeudXml> FNoeuds;
  size_t FPosition = 0;
  bool FLectureCommencee = false;
};
