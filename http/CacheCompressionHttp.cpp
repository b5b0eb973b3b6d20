#include "http/CacheCompressionHttp.h"

#include <iterator>
#include <utility>

namespace {

// The key of a body in a coding; "\n" appears in no key of a path.
Chaine CleComplete(const Chaine& ACle, const Chaine& AFormat) { return AFormat + u"\n" + ACle; }

}  // namespace

const std::vector<uint8_t>* TCacheCompressionHttp::Chercher(const Chaine& ACle, const Chaine& AFormat,
                                                            const std::string& AValidateur) {
  const auto trouve = FIndex.find(CleComplete(ACle, AFormat));
  if (trouve == FIndex.end()) return nullptr;
  const TypeListe::iterator entree = trouve->second;
  if (entree->Validateur != AValidateur) {
    Retirer(entree);
    return nullptr;
  }
  FEntrees.splice(FEntrees.begin(), FEntrees, entree);
  return &entree->Octets;
}

void TCacheCompressionHttp::Garder(const Chaine& ACle, const Chaine& AFormat, const std::string& AValidateur,
                                   std::vector<uint8_t> AOctets) {
  Chaine cle = CleComplete(ACle, AFormat);
  if (const auto trouve = FIndex.find(cle); trouve != FIndex.end()) Retirer(trouve->second);
  TypeEntree entree{cle, AValidateur, std::move(AOctets)};
  const int64_t taille = entree.Taille();
  if (taille > FTailleMax) return;
  Reduire(FTailleMax - taille);
  FEntrees.push_front(std::move(entree));
  FIndex.emplace(std::move(cle), FEntrees.begin());
  FTaille += taille;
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
