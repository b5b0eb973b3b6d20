#include "shell/TableTraductions.h"

#include "platform/Chaines.h"

MK_DEFINIR_CLASSE(TTraduction, TObject, nullptr)
MK_DEFINIR_CLASSE(TTableTraductions, TObject, nullptr)

TTableTraductions::TTableTraductions() = default;
TTableTraductions::~TTableTraductions() = default;

bool TTableTraductions::CreerTraduction(const Chaine& ACle, int32_t AIdRessource, const Chaine& AValeur,
                                        HMODULE AModule) {
  auto [it, cree] = FDictParCle.try_emplace(AnsiLowerCase(ACle));
  if (!cree) return false;
  it->second = std::make_unique<TTraduction>(ACle, AIdRessource, AValeur, AModule);
  if (AIdRessource != 0 || AModule != 0) FDictParIdRessource[{AIdRessource, AModule}] = it->second.get();
  return true;
}

void TTableTraductions::ModifierTraduction(TTraduction* AArticleTraduction, int32_t AIdRessource, HMODULE AModule) {
  if (AArticleTraduction->FIdRessource != 0 || AArticleTraduction->FModule != 0) {
    const auto it = FDictParIdRessource.find({AArticleTraduction->FIdRessource, AArticleTraduction->FModule});
    if (it != FDictParIdRessource.end() && it->second == AArticleTraduction) FDictParIdRessource.erase(it);
  }
  AArticleTraduction->FIdRessource = AIdRessource;
  AArticleTraduction->FModule = AModule;
  if (AIdRessource != 0 || AModule != 0) FDictParIdRessource[{AIdRessource, AModule}] = AArticleTraduction;
}

TTraduction* TTableTraductions::ChercherTraduction(const Chaine& ACle) const {
  const auto it = FDictParCle.find(AnsiLowerCase(ACle));
  return it == FDictParCle.end() ? nullptr : it->second.get();
}

TTraduction* TTableTraductions::ChercherTraduction(int32_t AIdRessource, HMODULE AModule) const {
  const auto it = FDictParIdRessource.find({AIdRessource, AModule});
  return it == FDictParIdRessource.end() ? nullptr : it->second;
}

void TTableTraductions::PersonnaliserTraductions(const IPtr<IPersonnalisationTraductions>& APersonnalisation) {
  if (!APersonnalisation) return;
  for (auto& [cle, traduction] : FDictParCle) APersonnalisation->PersonnaliserTraduction(traduction->FValeur);
}
