#include "foundation/ChaineUtil.h"

#include <algorithm>
#include <memory>

#include "foundation/RessourcesFondation.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/SansAccents.h"

namespace ChaineUtil {

namespace {

bool EstBlanc(Char c) { return c == u' ' || c == u'\t'; }

// The US-ASCII encoding, or code page 437 on a system that lacks it.
const TEncoding* EncodageAscii() {
  try {
    return TEncoding::ASCII();
  } catch (const EEncodingError&) {
    static const std::unique_ptr<TEncoding> oem(TEncoding::GetEncoding(437));
    return oem.get();
  }
}

}  // namespace

Chaine CompleterADroite(ChaineVue ATexte, int32_t ALargeur) {
  Chaine resultat(ATexte);
  if (ALargeur > 0 && resultat.size() < static_cast<size_t>(ALargeur))
    resultat.resize(static_cast<size_t>(ALargeur), u' ');
  return resultat;
}

void SupprimerCaracteres(Chaine& ATexte, ChaineVue ACaracteres) {
  std::erase_if(ATexte, [ACaracteres](Char c) { return ACaracteres.find(c) != ChaineVue::npos; });
}

void RemplacerCaracteres(Chaine& ATexte, ChaineVue ACaracteres, Char ARemplacement) {
  for (Char& c : ATexte)
    if (ACaracteres.find(c) != ChaineVue::npos) c = ARemplacement;
}

int32_t SupprimerBlancsAGauche(Chaine& ATexte) {
  const auto premier = std::find_if_not(ATexte.begin(), ATexte.end(), EstBlanc);
  const auto nombre = premier - ATexte.begin();
  ATexte.erase(ATexte.begin(), premier);
  return static_cast<int32_t>(nombre);
}

int32_t SupprimerBlancsADroite(Chaine& ATexte) {
  const auto dernier = std::find_if_not(ATexte.rbegin(), ATexte.rend(), EstBlanc);
  const auto nombre = dernier - ATexte.rbegin();
  ATexte.erase(dernier.base(), ATexte.end());
  return static_cast<int32_t>(nombre);
}

int32_t SupprimerBlancs(Chaine& ATexte) {
  return SupprimerBlancsADroite(ATexte) + SupprimerBlancsAGauche(ATexte);
}

void RemplirAvec(Chaine& ATexte, Char ACaractere) { std::fill(ATexte.begin(), ATexte.end(), ACaractere); }

void ExtraireJusquACaractere(Chaine& ATexte, Char ACaractere, Chaine& ADebut) {
  ExtraireJusquA(ATexte, ChaineVue(&ACaractere, 1), ADebut);
}

void ExtraireJusquA(Chaine& ATexte, ChaineVue ASeparateur, Chaine& ADebut) {
  const size_t position = ASeparateur.empty() ? Chaine::npos : ATexte.find(ASeparateur);
  if (position == Chaine::npos) {
    Chaine tout = std::move(ATexte);
    ATexte.clear();
    ADebut = std::move(tout);
    return;
  }
  ADebut = ATexte.substr(0, position);
  ATexte.erase(0, position + ASeparateur.size());
}

bool EstChiffre(Char ACaractere) { return ACaractere >= u'0' && ACaractere <= u'9'; }

bool ContientCaractere(Char ACaractere, ChaineVue ACaracteres) {
  return ACaracteres.find(ACaractere) != ChaineVue::npos;
}

void AjouterAvecSeparateur(Chaine& ATexte, ChaineVue AAjout, ChaineVue ASeparateur) {
  if (!ATexte.empty()) ATexte.append(ASeparateur);
  ATexte.append(AAjout);
}

void AjouterLigne(Chaine& ATexte, ChaineVue AAjout) { AjouterAvecSeparateur(ATexte, AAjout, u"\r\n"); }

TDynArray<Chaine> Decouper(ChaineVue ATexte, ChaineVue ASeparateur, int32_t ANombreMax) {
  std::vector<Chaine> parties;
  if (ANombreMax != 0) {
    size_t debut = 0;
    for (;;) {
      const bool derniere = ANombreMax > 0 && parties.size() + 1 >= static_cast<size_t>(ANombreMax);
      const size_t position =
          derniere || ASeparateur.empty() ? ChaineVue::npos : ATexte.find(ASeparateur, debut);
      if (position == ChaineVue::npos) {
        parties.emplace_back(ATexte.substr(debut));
        break;
      }
      parties.emplace_back(ATexte.substr(debut, position - debut));
      debut = position + ASeparateur.size();
    }
  }
  return TDynArray<Chaine>(parties.data(), static_cast<int32_t>(parties.size()));
}

int32_t ComparerSansAccents(ChaineVue A, ChaineVue B) { return ComparerTextesSansAccents(A, B); }

void LibererEncodage(TEncoding*& AEncodage) {
  if (!TEncoding::IsStandardEncoding(AEncodage)) delete AEncodage;
  AEncodage = nullptr;
}

int32_t DetecterEncodage(const std::vector<uint8_t>& ABuffer, TEncoding*& AEncodage, TEncoding* ADefaut) {
  AEncodage = nullptr;
  return TEncoding::GetBufferEncoding(ABuffer, AEncodage, ADefaut);
}

Chaine FiltrerParEncodage(ChaineVue ATexte, const TEncoding* AEncodage) {
  if (AEncodage == nullptr) throw EArgumentException(LoadResString(rsEncodageAbsent));
  return AEncodage->GetString(AEncodage->GetBytes(ATexte));
}

bool ContientNonAscii(ChaineVue ATexte) {
  return std::any_of(ATexte.begin(), ATexte.end(), [](Char c) { return c > 127; });
}

Chaine NomFichierAscii(ChaineVue ATexte) {
  Chaine nom = FiltrerParEncodage(ATexte, EncodageAscii());
  RemplacerCaracteres(nom, u" ", u'_');
  SupprimerCaracteres(nom, u"?*,\"~/\\<>:|");
  return nom;
}

}  // namespace ChaineUtil
