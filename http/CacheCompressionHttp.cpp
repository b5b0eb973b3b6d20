#include "http/CacheCompressionHttp.h"

#include <iterator>
#include <utility>

namespace {

constexpr Char kSeparateurCleCompression = u'\n';

// The key of a body in a coding.
Chaine CleComplete(ChaineVue ACle, ChaineVue AFormat) {
  Chaine cle;
  cle.reserve(AFormat.size() + 1 + ACle.size());
  cle.append(AFormat);
  cle += kSeparateurCleCompression;
  cle.append(ACle);
  return cle;
}

// FNV-1a over the characters, so that a joined key and its two pieces hash
// alike.
constexpr size_t kBaseHachage = 14695981039346656037ull;
size_t Hacher(size_t AValeur, ChaineVue ATexte) {
  for (Char c : ATexte) AValeur = (AValeur ^ c) * 1099511628211ull;
  return AValeur;
}

}  // namespace

size_t TCacheCompressionHttp::THachageCle::operator()(ChaineVue ACle) const { return Hacher(kBaseHachage, ACle); }

size_t TCacheCompressionHttp::THachageCle::operator()(const TypeCleCherchee& ACle) const {
  return Hacher(Hacher(Hacher(kBaseHachage, ACle.Format), ChaineVue(&kSeparateurCleCompression, 1)), ACle.Cle);
}

bool TCacheCompressionHttp::TEgaliteCle::operator()(const TypeCleCherchee& AUne, ChaineVue AAutre) const {
  return AAutre.size() == AUne.Format.size() + 1 + AUne.Cle.size() &&
         AAutre.substr(0, AUne.Format.size()) == AUne.Format &&
         AAutre[AUne.Format.size()] == kSeparateurCleCompression && AAutre.substr(AUne.Format.size() + 1) == AUne.Cle;
}

TOctetsPartages TCacheCompressionHttp::Chercher(ChaineVue ACle, ChaineVue AFormat, std::string_view AValidateur) {
  const auto trouve = FIndex.find(TypeCleCherchee{AFormat, ACle});
  if (trouve == FIndex.end()) return nullptr;
  const TypeListe::iterator entree = trouve->second;
  if (entree->Validateur != AValidateur) {
    Retirer(entree);
    return nullptr;
  }
  FEntrees.splice(FEntrees.begin(), FEntrees, entree);
  return entree->Octets;
}

TOctetsPartages TCacheCompressionHttp::Garder(const Chaine& ACle, const Chaine& AFormat, const std::string& AValidateur,
                                              std::vector<uint8_t> AOctets) {
  Chaine cle = CleComplete(ACle, AFormat);
  if (const auto trouve = FIndex.find(cle); trouve != FIndex.end()) Retirer(trouve->second);
  TypeEntree entree{cle, AValidateur, std::make_shared<const std::vector<uint8_t>>(std::move(AOctets))};
  TOctetsPartages octets = entree.Octets;
  const int64_t taille = entree.Taille();
  if (taille > FTailleMax) return octets;
  Reduire(FTailleMax - taille);
  FEntrees.push_front(std::move(entree));
  FIndex.emplace(std::move(cle), FEntrees.begin());
  FTaille += taille;
  return octets;
}

void TCacheCompressionHttp::Vider() {
  FIndex.clear();
  FEntrees.clear();
  FTaille = 0;
}

void TCacheCompressionHttp::SetTailleMax(int64_t AOctets) {
  FTailleMax = AOctets;
  Reduire(FTailleMax);
}

void TCacheCompressionHttp::Retirer(TypeListe::iterator AEntree) {
  FTaille -= AEntree->Taille();
  FIndex.erase(AEntree->Cle);
  FEntrees.erase(AEntree);
}

void TCacheCompressionHttp::Reduire(int64_t ABorne) {
  while (!FEntrees.empty() && FTaille > ABorne) Retirer(std::prev(FEntrees.end()));
}
