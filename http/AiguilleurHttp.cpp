#include "http/AiguilleurHttp.h"

#include <algorithm>

#include "http/DecodageUrlHttp.h"
#include "platform/Chaines.h"

MK_DEFINIR_CLASSE(TAiguillageTraitementRequeteHttp, TObject, nullptr)
MK_DEFINIR_CLASSE(TLienUrlTraitementRequeteHttp, TAiguillageTraitementRequeteHttp, nullptr)
MK_DEFINIR_CLASSE(TFiltreTraitementRequeteHttp, TAiguillageTraitementRequeteHttp, nullptr)
MK_DEFINIR_CLASSE(TAiguilleurHttp, TObjetInterfacable, nullptr)

TAiguillageTraitementRequeteHttp::~TAiguillageTraitementRequeteHttp() = default;

TLienUrlTraitementRequeteHttp::TLienUrlTraitementRequeteHttp(TypeGenreRequeteHttp AGenreRequete, const Chaine& AUrl)
    : TAiguillageTraitementRequeteHttp(AGenreRequete), FUrl(TAiguilleurHttp::TransformerUrl(AUrl)) {}

TAiguilleurHttp::TAiguilleurHttp(TObject* AContexte) : FContexte(AContexte) {}

TAiguilleurHttp::~TAiguilleurHttp() {
  for (TTableGenre& table : FTables) {
    table.Liens.clear();
    table.Filtres.clear();
    delete table.ParDefaut;
    table.ParDefaut = nullptr;
  }
}

Chaine TAiguilleurHttp::TransformerUrl(ChaineVue AUrl) {
  Chaine url(AUrl);
  std::replace(url.begin(), url.end(), u'\\', u'/');
  url = LowerCase(url);
  if (url.empty() || url[0] != u'/') url.insert(url.begin(), u'/');
  return url;
}

void TAiguilleurHttp::AjouterLienUrl(TypeGenreRequeteHttp AGenre, const Chaine& AUrl,
                                     TTraitementRequeteHttp* ATraitement) {
  auto lien = std::make_unique<TLienUrlTraitementRequeteHttp>(AGenre, AUrl);
  lien->FTraitementRequeteHttp.reset(ATraitement);
  AjouterAiguillage(lien.release());
}

void TAiguilleurHttp::AjouterFiltre(TFiltreTraitementRequeteHttp* AFiltre, TTraitementRequeteHttp* ATraitement) {
  AFiltre->FTraitementRequeteHttp.reset(ATraitement);
  AjouterAiguillage(AFiltre);
}

void TAiguilleurHttp::AjouterAiguillage(TAiguillageTraitementRequeteHttp* AAiguillage) {
  std::unique_ptr<TAiguillageTraitementRequeteHttp> entree(AAiguillage);
  TTableGenre& table = FTables.at(entree->FGenreRequete);
  if (auto* lien = dynamic_cast<TLienUrlTraitementRequeteHttp*>(entree.get())) {
    auto place = std::lower_bound(table.Liens.begin(), table.Liens.end(), lien->FUrl,
                                  [](const auto& AEntree, const Chaine& AUrl) { return CompareText(AEntree->FUrl, AUrl) < 0; });
    if (place != table.Liens.end() && CompareText((*place)->FUrl, lien->FUrl) == 0) return;
    entree.release();
    table.Liens.insert(place, std::unique_ptr<TLienUrlTraitementRequeteHttp>(lien));
    return;
  }
  if (auto* filtre = dynamic_cast<TFiltreTraitementRequeteHttp*>(entree.get())) {
    entree.release();
    table.Filtres.emplace_back(filtre);
  }
}

TAiguilleurHttp& TAiguilleurHttp::DefinirTraitementParDefaut(TypeGenreRequeteHttp AGenre,
                                                            TTraitementRequeteHttp* ATraitement) {
  FTables.at(AGenre).ParDefaut = ATraitement;
  return *this;
}

bool TAiguilleurHttp::Aiguiller(TypeGenreRequeteHttp AGenre, const Chaine& AUrl, TTraitementRequeteHttp*& ATraitement) {
  ATraitement = nullptr;
  const TTableGenre& table = FTables.at(AGenre);
  const Chaine url = TransformerUrl(DecoderUrlHttp(AUrl));
  auto place = std::lower_bound(table.Liens.begin(), table.Liens.end(), url,
                                [](const auto& AEntree, const Chaine& AUrl) { return CompareText(AEntree->FUrl, AUrl) < 0; });
  if (place != table.Liens.end() && CompareText((*place)->FUrl, url) == 0) {
    ATraitement = (*place)->FTraitementRequeteHttp.get();
    return true;
  }
  for (const auto& filtre : table.Filtres)
    if (filtre->EstConcernePar(AUrl)) {
      ATraitement = filtre->FTraitementRequeteHttp.get();
      return true;
    }
  ATraitement = table.ParDefaut;
  return ATraitement != nullptr;
}
