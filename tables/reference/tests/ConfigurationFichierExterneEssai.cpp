#include "tables/reference/tests/ConfigurationFichierExterneEssai.h"

#include <filesystem>

#include "platform/CheminsSysteme.h"

MK_DEFINIR_CLASSE(TConfigurationFichierExterneEssai, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TInstanciateurConfigurationFichierExterneEssai, TObjetInterfacable, nullptr)

TConfigurationFichierExterneEssai::TConfigurationFichierExterneEssai() : TObjetInterfacable(true) {}

TInfosGenreFichierExterne* TConfigurationFichierExterneEssai::GetInfosGenre(uint32_t AGenre) {
  const auto it = FAssoc.find(AGenre);
  return it != FAssoc.end() ? it->second : nullptr;
}

void TConfigurationFichierExterneEssai::Configurer(const Chaine& ANomFichierBase) {
  FRacine = DepuisCheminNatif(std::filesystem::path(CheminNatif(ANomFichierBase)).parent_path().string());
  for (auto& infos : FInfos) infos->FRepertoireRacinePrincipal = FRacine;
}

void TConfigurationFichierExterneEssai::AjouterGenre(uint32_t AGenre, const Chaine& ASousRepertoire,
                                                     const Chaine& AOriginaux,
                                                     TypeOptionsGenreFichierExterne AOptions) {
  FInfos.push_back(std::make_unique<TInfosGenreFichierExterne>(AGenre, FRacine, ASousRepertoire, AOriginaux, AOptions));
  FAssoc[AGenre] = FInfos.back().get();
}

bool TConfigurationFichierExterneEssai::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TConfigurationFichierExterneEssai, IConfigurationFichierExterne>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

IPtr<IConfigurationFichierExterne> TInstanciateurConfigurationFichierExterneEssai::CreerConfiguration() {
  ++NbCreations;
  auto* configuration = new TConfigurationFichierExterneEssai();
  IPtr<IConfigurationFichierExterne> resultat(configuration);
  TypeOptionsGenreFichierExterne miroir;
  if (AvecSynchronisation) miroir.Inclure(OGFEX_ASynchroniser);
  configuration->AjouterGenre(1, u"Photos", u"Originaux", miroir);
  configuration->AjouterGenre(2, u"Courrier", u"", TypeOptionsGenreFichierExterne{OGFEX_APublier});
  configuration->AjouterGenre(8, u"Rapports import", u"", miroir);
  return resultat;
}

bool TInstanciateurConfigurationFichierExterneEssai::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TInstanciateurConfigurationFichierExterneEssai, IInstanciateurConfigurationFichierExterne>(
             this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}
