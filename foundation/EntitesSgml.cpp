#include "foundation/EntitesSgml.h"

#include "foundation/RessourcesFondation.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

MK_DEFINIR_CLASSE(TEntitesSgml, TObject, nullptr)
MK_DEFINIR_CLASSE(TEntitesXml, TEntitesSgml, nullptr)

namespace {

constexpr uint32_t kCodeMaximum = 65535;

// The end (";") of the entity whose "&" is at APosition; raises when none.
size_t FinEntite(const Chaine& AChaine, size_t APosition) {
  const size_t fin = AChaine.find(u';', APosition + 1);
  if (fin == Chaine::npos) {
    throw EConvertError(Format(LoadResString(rsEntiteNonTerminee), {AChaine, static_cast<int>(APosition + 1)}));
  }
  return fin;
}

// The code of the numeric entity "&#digits;" at APosition (ending at AFin).
uint32_t CodeNumerique(const Chaine& AChaine, size_t APosition, size_t AFin) {
  const Chaine chiffres = AChaine.substr(APosition + 2, AFin - APosition - 2);
  uint32_t code = 0;
  bool valide = !chiffres.empty();
  for (Char c : chiffres) {
    if (c < u'0' || c > u'9' || code > kCodeMaximum) {
      valide = false;
      break;
    }
    code = code * 10 + (c - u'0');
  }
  if (!valide || code > kCodeMaximum) {
    throw EConvertError(Format(LoadResString(rsEntiteInvalide), {chiffres, AChaine, static_cast<int>(APosition + 1)}));
  }
  return code;
}

Chaine FormeNumerique(uint32_t ACode) { return u"&#" + UIntToStr(ACode) + u";"; }

}  // namespace

TEntitesSgml::TEntitesSgml() {
  AjouterEntite(34, u"&quot;");
  AjouterEntite(38, u"&amp;");
  AjouterEntite(60, u"&lt;");
  AjouterEntite(62, u"&gt;");
}

TEntitesSgml::~TEntitesSgml() = default;

void TEntitesSgml::AjouterEntite(uint32_t ACode, const Chaine& AEntite) {
  // Both tables keep the same pairs: an earlier pair of either side goes.
  if (const auto ancienne = FDict.find(ACode); ancienne != FDict.end()) FRevDict.erase(ancienne->second);
  if (const auto ancien = FRevDict.find(AEntite); ancien != FRevDict.end()) FDict.erase(ancien->second);
  FDict[ACode] = AEntite;
  FRevDict[AEntite] = ACode;
}

bool TEntitesSgml::CodeDeLEntite(const Chaine& AEntite, uint32_t& ACode) const {
  const auto trouve = FRevDict.find(AEntite);
  if (trouve == FRevDict.end()) return false;
  ACode = trouve->second;
  return true;
}

Chaine TEntitesSgml::EntiteDuCaractere(Char ACaractere) const {
  const auto trouve = FDict.find(ACaractere);
  return trouve != FDict.end() ? trouve->second : FormeNumerique(ACaractere);
}

Chaine TEntitesSgml::RemplacerNomsEntitesParCodes(const Chaine& AChaine) const {
  Chaine resultat;
  size_t copie = 0;
  size_t position = AChaine.find(u'&');
  while (position != Chaine::npos) {
    const size_t fin = FinEntite(AChaine, position);
    if (position + 1 < AChaine.size() && AChaine[position + 1] == u'#') {
      CodeNumerique(AChaine, position, fin);
    } else {
      const Chaine entite = AChaine.substr(position, fin - position + 1);
      uint32_t code = 0;
      if (!CodeDeLEntite(entite, code)) throw EConvertError(Format(LoadResString(rsEntiteInconnue), {entite}));
      resultat.append(AChaine, copie, position - copie);
      resultat += FormeNumerique(code);
      copie = fin + 1;
    }
    position = AChaine.find(u'&', fin + 1);
  }
  resultat.append(AChaine, copie, Chaine::npos);
  return resultat;
}

Chaine TEntitesSgml::RemplacerCodesEntitesParNoms(const Chaine& AChaine) const {
  Chaine resultat;
  size_t copie = 0;
  size_t position = AChaine.find(u"&#");
  while (position != Chaine::npos) {
    const size_t fin = FinEntite(AChaine, position);
    const uint32_t code = CodeNumerique(AChaine, position, fin);
    if (const auto trouve = FDict.find(code); trouve != FDict.end()) {
      resultat.append(AChaine, copie, position - copie);
      resultat += trouve->second;
      copie = fin + 1;
    }
    position = AChaine.find(u"&#", fin + 1);
  }
  resultat.append(AChaine, copie, Chaine::npos);
  return resultat;
}

TEntitesXml::TEntitesXml() { AjouterEntite(39, u"&apos;"); }
