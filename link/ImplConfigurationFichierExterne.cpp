#include "link/ImplConfigurationFichierExterne.h"

#include "foundation/DictionnaireExtensions.h"
#include "foundation/DisqueVolumeInformations.h"

MK_DEFINIR_CLASSE(TConfigurationFichierExterne, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TInstanciateurConfigurationFichierExterne, TObjetInterfacable, nullptr)

TConfigurationFichierExterne::TConfigurationFichierExterne(TBaseXi* ABase)
    : TObjetInterfacable(true), Base(ABase) {}

TConfigurationFichierExterne::~TConfigurationFichierExterne() { ViderInfosGenres(); }

bool TConfigurationFichierExterne::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TConfigurationFichierExterne, IConfigurationFichierExterne>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TConfigurationFichierExterne::ViderInfosGenres() {
  for (auto& [genre, infos] : InfosGenres) delete infos;
  InfosGenres.clear();
}

TInfosGenreFichierExterne* TConfigurationFichierExterne::GetInfosGenre(uint32_t AGenre) {
  const auto it = InfosGenres.find(AGenre);
  return it != InfosGenres.end() ? it->second : nullptr;
}

const TypeAssocInfosGenresFichierExterne& TConfigurationFichierExterne::GetInfosGenres() { return InfosGenres; }

void TConfigurationFichierExterne::Configurer(const Chaine&) { ViderInfosGenres(); }

void TConfigurationFichierExterne::CompleterInfosGenre(TInfosGenreFichierExterne&) {}

Chaine TConfigurationFichierExterne::GetRepertoireRacine() { return Chaine(); }

void TConfigurationFichierExterne::CalculerRepertoireRacine() {}

Chaine TConfigurationFichierExterne::GetRepertoireRacineCourrier() { return Chaine(); }
Chaine TConfigurationFichierExterne::GetSousRepertoireCourrier() { return Chaine(); }
Chaine TConfigurationFichierExterne::GetSousRepertoireOriginaux() { return Chaine(); }
Chaine TConfigurationFichierExterne::GetRepertoireRacineCourrierEnvoye() { return Chaine(); }
Chaine TConfigurationFichierExterne::GetSousRepertoireCourrierEnvoye() { return Chaine(); }
Chaine TConfigurationFichierExterne::GetRepertoireRacineRapportImport() { return Chaine(); }
Chaine TConfigurationFichierExterne::GetSousRepertoireRapportImport() { return Chaine(); }

void TConfigurationFichierExterne::AjouterInfosGenre(TInfosGenreFichierExterne* AInfos) {
  TInfosGenreFichierExterne*& place = InfosGenres[AInfos->FGenre];
  if (place != AInfos) delete place;
  place = AInfos;
}

void TConfigurationFichierExterne::DeclarerGenre(uint32_t AGenre, const Chaine& ARepertoireRacine,
                                                 const Chaine& ASousRepertoire,
                                                 const Chaine& ASousRepertoireOriginaux) {
  auto* infos = new TInfosGenreFichierExterne(AGenre, ARepertoireRacine, ASousRepertoire, ASousRepertoireOriginaux,
                                              TypeOptionsGenreFichierExterne());
  try {
    CompleterInfosGenre(*infos);
  } catch (...) {
    delete infos;
    throw;
  }
  AjouterInfosGenre(infos);
}

TInstanciateurConfigurationFichierExterne::TInstanciateurConfigurationFichierExterne(TBaseXi* ABase)
    : TObjetInterfacable(true), FBase(ABase) {}

bool TInstanciateurConfigurationFichierExterne::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TInstanciateurConfigurationFichierExterne, IInstanciateurConfigurationFichierExterne>(
             this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

IPtr<IConfigurationFichierExterne> TInstanciateurConfigurationFichierExterne::CreerConfiguration() {
  return IPtr<IConfigurationFichierExterne>(new TConfigurationFichierExterne(FBase));
}

namespace ImplConfigurationFichierExterne {

Chaine RepertoireProgramme() { return DisqueVolumeInformations::RepertoireApplication(); }

Chaine RepertoireConfigure(const Chaine& ACle) {
  IPtr<IConfigurationRepertoiresFichiersExternes> configuration =
      GetExtensionTypee<IConfigurationRepertoiresFichiersExternes>();
  Chaine repertoire;
  if (configuration) repertoire = configuration->GetRepertoire(ACle);
  return repertoire.empty() ? RepertoireProgramme() : repertoire;
}

}  // namespace ImplConfigurationFichierExterne
