#pragma once
// Two-way tables between characters and SGML entities ("&amp;" <-> 38), and
// the replacement of named entities by numeric ones and back. The XML table
// adds the apostrophe. Entity names compare with their case. A table is
// filled at creation and then only read; one thread at a time may change it.
#include <cstdint>
#include <unordered_map>

#include "platform/Classe.h"
#include "platform/Texte.h"

class TEntitesSgml : public TObject {
  MK_CLASSE(TEntitesSgml);

 public:
  // " & < > as &quot; &amp; &lt; &gt;.
  TEntitesSgml();
  ~TEntitesSgml() override;

  // Adds the pair in both directions; a later definition of the code or of
  // the entity replaces the earlier one. AEntite is written in full ("&amp;").
  void AjouterEntite(uint32_t ACode, const Chaine& AEntite);
  bool CodeDeLEntite(const Chaine& AEntite, uint32_t& ACode) const;
  // The table's entity for the character, else "&#<decimal code>;".
  Chaine EntiteDuCaractere(Char ACaractere) const;
  // Every named entity becomes "&#<code>;"; numeric entities are checked
  // and kept. Raises EConvertError for an entity without ";", a numeric
  // entity that is not a decimal number from 0 to 65535, or an unknown name.
  Chaine RemplacerNomsEntitesParCodes(const Chaine& AChaine) const;
  // Every numeric entity whose code has a name becomes that name; the others
  // stay. Numeric entities are checked as above.
  Chaine RemplacerCodesEntitesParNoms(const Chaine& AChaine) const;

 private:
  std::unordered_map<uint32_t, Chaine> FDict;
  std::unordered_map<Chaine, uint32_t> FRevDict;
};

class TEntitesXml : public TEntitesSgml {
  MK_CLASSE(TEntitesXml);

 public:
  // The SGML table and ' as &apos;.
  TEntitesXml();
};
