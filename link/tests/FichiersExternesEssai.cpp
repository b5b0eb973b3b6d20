#include "link/tests/FichiersExternesEssai.h"

std::vector<uint32_t> TEnvoiOrdreEssai::Numeros() const {
  std::vector<uint32_t> numeros;
  for (const OrdreEnvoyeEssai& ordre : Ordres) numeros.push_back(ordre.Numero);
  return numeros;
}

void TInterlocuteurEssai::SetContexteSerialisation(const IPtr<IInterface>& AContexte) {
  FContexte = AContexte;
  ++FNombreAffectations;
}

void TInterlocuteurEssai::EnvoyerAsynchrone(TOrdreReseau* AOrdre, int32_t, IPtr<IResultat>& AResultat) {
  FOrdresAsynchrones.push_back(AOrdre->ClassName());
  auto* ordre = dynamic_cast<TOrdreTelechargementFichierExterne*>(AOrdre);
  if (FEnvoi != nullptr && ordre != nullptr)
    FEnvoi->Ordres.push_back({AOrdre->GetInterlocuteur() ? AOrdre->GetInterlocuteur()->Identifiant() : 0,
                              ordre->RangBase, ordre->NumeroFichierExterne, ordre->GuidSession, ordre->Position,
                              ordre->TailleDemandee});
  AResultat.reset();
}

bool TInterlocuteurEssai::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TInterlocuteurEssai, IInterlocuteur, IComportementCS, IComportementAsynchrone>(this, AIID,
                                                                                                          AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TConfigurationFichiersEssai::Configurer(const Chaine& ANomFichierBase) {
  TConfigurationFichierExterne::Configurer(ANomFichierBase);
  DeclarerGenre(1, FRacine, u"Docs", Chaine());
}

void TConfigurationFichiersEssai::CompleterInfosGenre(TInfosGenreFichierExterne& AInfos) {
  if (FMiroir) AInfos.FOptions.Inclure(OGFEX_ASynchroniser);
}

IPtr<IConfigurationFichierExterne> TInstanciateurConfigurationFichiersEssai::CreerConfiguration() {
  return IPtr<IConfigurationFichierExterne>(new TConfigurationFichiersEssai(FRacine, FMiroir));
}
