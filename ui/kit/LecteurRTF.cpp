#include "ui/kit/LecteurRTF.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <unordered_set>

#include "ui/kit/Table1252.h"

namespace LecteurRTF {

namespace {

// What a group's text is for.
enum class TDestination : uint8_t { Texte, Ignoree, TableCouleurs, InstructionChamp };

struct TEtatGroupe {
  bool Gras = false;
  bool Italique = false;
  bool Souligne = false;
  int32_t IndexCouleur = -1;
  // Characters that stand in for a "\u" character in readers that do not
  // know it (\ucN, 1 by default).
  int32_t Substituts = 1;
  TDestination Destination = TDestination::Texte;
  // The field whose instruction or result this group belongs to (index in
  // the open fields), -1 for none; the field's result shows its link.
  int32_t Champ = -1;
  bool ResultatChamp = false;
  // This group is the field's own (its end closes the field).
  bool OuvreChamp = false;
};

struct TChamp {
  std::u16string Instruction;
  Chaine Lien;
  bool LienLu = false;
};

// Destinations whose content is not text of the document: skipped whole.
const std::unordered_set<std::string>& DestinationsIgnorees() {
  static const std::unordered_set<std::string> noms = {
      "fonttbl", "stylesheet", "info", "pict", "object", "objdata", "objclass", "header", "headerl", "headerr",
      "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "annotation", "atnid", "atnauthor",
      "listtable", "listoverridetable", "listtext", "pntext", "pntxta", "pntxtb", "revtbl", "rsidtbl",
      "generator", "xmlnstbl", "filetbl", "themedata", "colorschememapping", "latentstyles", "datastore",
      "mmathPr", "pgdsctbl", "nonshppict", "shppict", "shp", "shpinst", "shprslt", "bkmkstart", "bkmkend",
      "txe", "xe", "tc", "author", "operator", "title", "subject", "keywords", "comment", "doccomm", "company",
      "creatim", "revtim", "printim", "buptim", "fldtype", "formfield", "datafield", "userprops", "blipuid",
      "picprop", "template", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn", "private",
      "wgrffmtfilter", "docvar", "sp", "sn", "sv", "panose", "falt", "fontemb", "fontfile", "passwordhash"};
  return noms;
}

int32_t ValeurHexa(char AC) {
  if (AC >= '0' && AC <= '9') return AC - '0';
  if (AC >= 'a' && AC <= 'f') return AC - 'a' + 10;
  if (AC >= 'A' && AC <= 'F') return AC - 'A' + 10;
  return -1;
}

bool EstLettre(char AC) { return (AC >= 'a' && AC <= 'z') || (AC >= 'A' && AC <= 'Z'); }

bool EstBlanc(char16_t AC) { return AC == u' ' || AC == u'\t' || AC == u'\r' || AC == u'\n'; }

// The target of a field instruction "HYPERLINK "target"" (or an unquoted
// target), switches such as \l left out; empty for any other field.
Chaine LienDInstruction(const std::u16string& AInstruction) {
  size_t i = 0;
  const size_t n = AInstruction.size();
  while (i < n && EstBlanc(AInstruction[i])) ++i;
  static constexpr std::u16string_view kMot = u"HYPERLINK";
  if (n - i < kMot.size()) return Chaine();
  for (size_t k = 0; k < kMot.size(); ++k) {
    char16_t c = AInstruction[i + k];
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    if (c != kMot[k]) return Chaine();
  }
  i += kMot.size();
  while (i < n) {
    while (i < n && EstBlanc(AInstruction[i])) ++i;
    if (i >= n) break;
    if (AInstruction[i] == u'\\') {
      // A switch: its letter, and for \l \m \t \o its argument, which is
      // not the target.
      while (i < n && !EstBlanc(AInstruction[i])) ++i;
      continue;
    }
    if (AInstruction[i] == u'"') {
      const size_t fin = AInstruction.find(u'"', i + 1);
      return AInstruction.substr(i + 1, fin == std::u16string::npos ? std::u16string::npos : fin - i - 1);
    }
    size_t fin = i;
    while (fin < n && !EstBlanc(AInstruction[fin])) ++fin;
    return AInstruction.substr(i, fin - i);
  }
  return Chaine();
}

class TLecture {
 public:
  TLecture(std::string_view AOctets, TDocument& ADocument) : FOctets(AOctets), FDocument(ADocument) {}

  TResultat Lire();

 private:
  TResultat Echec(TErreur AErreur) const { return {AErreur, FPosition}; }
  TEtatGroupe& Etat() { return FPile.back(); }
  // A character of the document's text (or of a field's instruction), in
  // the current group's destination.
  bool Caractere(char16_t AC);
  // The characters that follow a "\u" and stand in for it are not text.
  bool Substitue();
  TErreur MotDeControle(const std::string& AMot, bool AAvecParametre, int64_t AParametre);
  void FinParagraphe();
  // False when the table is full.
  bool SuivreTableCouleurs(char16_t AC);

  std::string_view FOctets;
  TDocument& FDocument;
  size_t FPosition = 0;
  std::vector<TEtatGroupe> FPile;
  std::vector<TChamp> FChamps;
  TParagraphe FParagraphe;
  std::vector<int32_t> FCouleurs;
  int32_t FRouge = 0;
  int32_t FVert = 0;
  int32_t FBleu = 0;
  bool FCouleurLue = false;
  // "\*" was read: the next destination is skipped unless known.
  bool FEtoile = false;
  int32_t FSubstitutsRestants = 0;
};

bool TLecture::Substitue() {
  if (FSubstitutsRestants <= 0) return false;
  --FSubstitutsRestants;
  return true;
}

bool TLecture::Caractere(char16_t AC) {
  TEtatGroupe& etat = Etat();
  switch (etat.Destination) {
    case TDestination::Ignoree:
      return true;
    case TDestination::TableCouleurs:
      return SuivreTableCouleurs(AC);
    case TDestination::InstructionChamp: {
      if (etat.Champ < 0) return true;
      std::u16string& instruction = FChamps[static_cast<size_t>(etat.Champ)].Instruction;
      if (instruction.size() >= cInstructionChampMax) return false;
      instruction.push_back(AC);
      return true;
    }
    case TDestination::Texte:
      break;
  }
  Chaine lien;
  if (etat.ResultatChamp && etat.Champ >= 0) {
    TChamp& champ = FChamps[static_cast<size_t>(etat.Champ)];
    if (!champ.LienLu) {
      champ.Lien = LienDInstruction(champ.Instruction);
      champ.LienLu = true;
    }
    lien = champ.Lien;
  }
  const int32_t couleur = etat.IndexCouleur >= 0 && static_cast<size_t>(etat.IndexCouleur) < FCouleurs.size()
                              ? FCouleurs[static_cast<size_t>(etat.IndexCouleur)]
                              : -1;
  std::vector<TFragment>& fragments = FParagraphe.Fragments;
  if (fragments.empty() || fragments.back().Gras != etat.Gras || fragments.back().Italique != etat.Italique ||
      fragments.back().Souligne != etat.Souligne || fragments.back().Couleur != couleur || fragments.back().Lien != lien) {
    TFragment fragment;
    fragment.Gras = etat.Gras;
    fragment.Italique = etat.Italique;
    fragment.Souligne = etat.Souligne;
    fragment.Couleur = couleur;
    fragment.Lien = lien;
    fragments.push_back(std::move(fragment));
  }
  fragments.back().Texte.push_back(AC);
  return true;
}

bool TLecture::SuivreTableCouleurs(char16_t AC) {
  if (AC != u';') return true;
  if (FCouleurs.size() >= cCouleursMax) return false;
  // An entry without components is the default colour ("auto").
  FCouleurs.push_back(FCouleurLue ? (FRouge & 0xFF) | (FVert & 0xFF) << 8 | (FBleu & 0xFF) << 16 : -1);
  FRouge = FVert = FBleu = 0;
  FCouleurLue = false;
  return true;
}

void TLecture::FinParagraphe() {
  FDocument.Paragraphes.push_back(std::move(FParagraphe));
  FParagraphe = TParagraphe();
}

TErreur TLecture::MotDeControle(const std::string& AMot, bool AAvecParametre, int64_t AParametre) {
  TEtatGroupe& etat = Etat();
  const bool etoile = FEtoile;
  FEtoile = false;
  const auto actif = [&] { return !AAvecParametre || AParametre != 0; };
  if (AMot == "bin") {
    // Binary data: so many bytes that are not text.
    const int64_t taille = AAvecParametre && AParametre > 0 ? AParametre : 0;
    if (static_cast<uint64_t>(taille) > FOctets.size() - FPosition) return TErreur::Tronque;
    FPosition += static_cast<size_t>(taille);
    return TErreur::Aucune;
  }
  if (etat.Destination == TDestination::Ignoree) return TErreur::Aucune;
  if (AMot == "fldinst") {
    etat.Destination = TDestination::InstructionChamp;
    return TErreur::Aucune;
  }
  if (etoile || DestinationsIgnorees().count(AMot) != 0) {
    etat.Destination = TDestination::Ignoree;
    return TErreur::Aucune;
  }
  if (AMot == "colortbl") {
    etat.Destination = TDestination::TableCouleurs;
    FRouge = FVert = FBleu = 0;
    FCouleurLue = false;
    return TErreur::Aucune;
  }
  if (etat.Destination == TDestination::TableCouleurs) {
    const int32_t valeur = static_cast<int32_t>(std::clamp<int64_t>(AParametre, 0, 255));
    if (AMot == "red") FRouge = valeur, FCouleurLue = true;
    if (AMot == "green") FVert = valeur, FCouleurLue = true;
    if (AMot == "blue") FBleu = valeur, FCouleurLue = true;
    return TErreur::Aucune;
  }
  if (AMot == "field") {
    if (FChamps.size() >= static_cast<size_t>(cProfondeurMax)) return TErreur::TropDElements;
    FChamps.emplace_back();
    etat.Champ = static_cast<int32_t>(FChamps.size() - 1);
    etat.ResultatChamp = false;
    etat.OuvreChamp = true;
    return TErreur::Aucune;
  }
  if (AMot == "fldrslt") {
    etat.ResultatChamp = true;
    return TErreur::Aucune;
  }
  if (AMot == "u" && AAvecParametre) {
    const int64_t code = AParametre < 0 ? AParametre + 65536 : AParametre;
    if (code >= 0 && code <= 0xFFFF && !Caractere(static_cast<char16_t>(code))) return TErreur::TropDElements;
    FSubstitutsRestants = etat.Substituts;
    return TErreur::Aucune;
  }
  if (AMot == "uc") {
    etat.Substituts = static_cast<int32_t>(std::clamp<int64_t>(AParametre, 0, 16));
    return TErreur::Aucune;
  }
  if (Substitue()) return TErreur::Aucune;
  if (etat.Destination != TDestination::Texte) return TErreur::Aucune;
  if (AMot == "par") {
    FinParagraphe();
  } else if (AMot == "b") {
    etat.Gras = actif();
  } else if (AMot == "i") {
    etat.Italique = actif();
  } else if (AMot == "ul" || AMot == "uld" || AMot == "uldb" || AMot == "uldash" || AMot == "ulth" ||
             AMot == "ulw" || AMot == "ulwave") {
    etat.Souligne = actif();
  } else if (AMot == "ulnone") {
    etat.Souligne = false;
  } else if (AMot == "cf") {
    etat.IndexCouleur = AAvecParametre ? static_cast<int32_t>(std::clamp<int64_t>(AParametre, -1, INT32_MAX)) : -1;
  } else if (AMot == "plain") {
    etat.Gras = etat.Italique = etat.Souligne = false;
    etat.IndexCouleur = -1;
  } else {
    char16_t c = 0;
    if (AMot == "line") c = u'\u2028';
    if (AMot == "tab") c = u'\t';
    if (AMot == "emdash") c = u'\u2014';
    if (AMot == "endash") c = u'\u2013';
    if (AMot == "bullet") c = u'\u2022';
    if (AMot == "lquote") c = u'\u2018';
    if (AMot == "rquote") c = u'\u2019';
    if (AMot == "ldblquote") c = u'\u201C';
    if (AMot == "rdblquote") c = u'\u201D';
    if (c != 0 && !Caractere(c)) return TErreur::TropDElements;
  }
  return TErreur::Aucune;
}

TResultat TLecture::Lire() {
  if (FOctets.size() > cTailleMax) return Echec(TErreur::TropLong);
  if (FOctets.substr(0, 5) != "{\\rtf") return Echec(TErreur::PasRTF);
  const std::array<char16_t, 256>& table = Table1252();
  const size_t n = FOctets.size();
  while (FPosition < n) {
    const char c = FOctets[FPosition];
    if (c == '{') {
      if (static_cast<int32_t>(FPile.size()) >= cProfondeurMax) return Echec(TErreur::TropProfond);
      FPile.push_back(FPile.empty() ? TEtatGroupe() : FPile.back());
      FPile.back().OuvreChamp = false;
      FSubstitutsRestants = 0;
      FEtoile = false;
      ++FPosition;
      continue;
    }
    if (c == '}') {
      if (FPile.empty()) return Echec(TErreur::GroupeNonOuvert);
      // A last entry without its ";".
      if (FPile.back().Destination == TDestination::TableCouleurs && FCouleurLue && !SuivreTableCouleurs(u';'))
        return Echec(TErreur::TropDElements);
      // The fields open are those of the groups open: a text may hold any
      // number of links one after the other.
      if (FPile.back().OuvreChamp) FChamps.pop_back();
      FPile.pop_back();
      FSubstitutsRestants = 0;
      FEtoile = false;
      ++FPosition;
      // What follows the document's last brace is not read.
      if (FPile.empty()) break;
      continue;
    }
    if (FPile.empty()) return Echec(TErreur::PasRTF);
    if (c == '\\') {
      ++FPosition;
      if (FPosition >= n) return Echec(TErreur::Tronque);
      const char s = FOctets[FPosition];
      if (EstLettre(s)) {
        std::string mot;
        while (FPosition < n && EstLettre(FOctets[FPosition])) {
          if (mot.size() >= cLettresMotMax) return Echec(TErreur::ControleInvalide);
          mot.push_back(FOctets[FPosition++]);
        }
        bool negatif = false;
        bool avecParametre = false;
        int64_t parametre = 0;
        // A hyphen is the parameter's sign only before a digit.
        if (FPosition + 1 < n && FOctets[FPosition] == '-' && FOctets[FPosition + 1] >= '0' &&
            FOctets[FPosition + 1] <= '9') {
          negatif = true;
          ++FPosition;
        }
        size_t chiffres = 0;
        while (FPosition < n && FOctets[FPosition] >= '0' && FOctets[FPosition] <= '9') {
          if (++chiffres > cChiffresParametreMax) return Echec(TErreur::ControleInvalide);
          parametre = parametre * 10 + (FOctets[FPosition++] - '0');
          avecParametre = true;
        }
        if (negatif) parametre = -parametre;
        if (FPosition < n && FOctets[FPosition] == ' ') ++FPosition;
        if (FPosition >= n) return Echec(TErreur::Tronque);
        const TErreur erreur = MotDeControle(mot, avecParametre, parametre);
        if (erreur != TErreur::Aucune) return Echec(erreur);
        continue;
      }
      ++FPosition;
      char16_t caractere = 0;
      switch (s) {
        case '\\':
        case '{':
        case '}':
          caractere = static_cast<char16_t>(s);
          break;
        case '\'': {
          if (FPosition + 2 > n) return Echec(TErreur::Tronque);
          const int32_t h = ValeurHexa(FOctets[FPosition]);
          const int32_t l = ValeurHexa(FOctets[FPosition + 1]);
          if (h < 0 || l < 0) return Echec(TErreur::ControleInvalide);
          FPosition += 2;
          caractere = table[static_cast<size_t>(h * 16 + l)];
          break;
        }
        case '*':
          FEtoile = true;
          continue;
        case '~':
          caractere = u'\u00A0';
          break;
        case '_':
          caractere = u'\u2011';
          break;
        case '\r':
        case '\n':
          if (!Substitue() && Etat().Destination == TDestination::Texte) FinParagraphe();
          continue;
        default:
          // \- (optional hyphen) and the symbols not known: nothing shown.
          Substitue();
          continue;
      }
      if (Substitue()) continue;
      if (!Caractere(caractere)) return Echec(TErreur::TropDElements);
      continue;
    }
    ++FPosition;
    // Line breaks of the file are not text.
    if (c == '\r' || c == '\n') continue;
    if (Substitue()) continue;
    if (!Caractere(table[static_cast<unsigned char>(c)])) return Echec(TErreur::TropDElements);
  }
  if (!FPile.empty()) return Echec(TErreur::Tronque);
  if (!FParagraphe.Fragments.empty()) FinParagraphe();
  return {};
}

}  // namespace

Chaine TDocument::TexteBrut() const {
  Chaine texte;
  for (size_t i = 0; i < Paragraphes.size(); ++i) {
    if (i > 0) texte.push_back(u'\n');
    for (const TFragment& f : Paragraphes[i].Fragments) texte += f.Texte;
  }
  return texte;
}

TResultat Lire(std::string_view AOctets, TDocument& ADocument) {
  ADocument = TDocument();
  TResultat resultat = TLecture(AOctets, ADocument).Lire();
  if (!resultat.Reussi()) ADocument = TDocument();
  return resultat;
}

}  // namespace LecteurRTF
