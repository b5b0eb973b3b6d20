#include "link/ConfigurationFichierExterneTRV.h"

#include "link/RessourcesLien.h"

MK_DEFINIR_CLASSE(TConfigurationFichierExterneTRV, TConfigurationFichierExterne, nullptr)
MK_DEFINIR_CLASSE(TInstanciateurConfigurationFichierExterneTRV, TInstanciateurConfigurationFichierExterne, nullptr)

TConfigurationFichierExterneTRV::TConfigurationFichierExterneTRV(TBaseXi* ABase)
    : TConfigurationFichierExterne(ABase) {}

void TConfigurationFichierExterneTRV::Configurer(const Chaine& ANomFichierBase) {
  TConfigurationFichierExterne::Configurer(ANomFichierBase);
  CalculerRepertoireRacine();
  DeclarerGenre(2, GetRepertoireRacineCourrier(), GetSousRepertoireCourrier(), GetSousRepertoireOriginaux());
  DeclarerGenre(3, GetRepertoireRacineCourrierEnvoye(), GetSousRepertoireCourrierEnvoye(), Chaine());
  DeclarerGenre(8, GetRepertoireRacineRapportImport(), GetSousRepertoireRapportImport(), Chaine());
}

Chaine TConfigurationFichierExterneTRV::GetRepertoireRacine() { return RepertoireRacine; }

void TConfigurationFichierExterneTRV::CalculerRepertoireRacine() {
  RepertoireRacine = ImplConfigurationFichierExterne::RepertoireProgramme();
}

Chaine TConfigurationFichierExterneTRV::GetRepertoireRacineCourrier() { return GetRepertoireRacine(); }

Chaine TConfigurationFichierExterneTRV::GetSousRepertoireCourrier() {
  return LoadResString(rsLienSousRepertoireCourrier);
}

Chaine TConfigurationFichierExterneTRV::GetSousRepertoireOriginaux() {
  return LoadResString(rsLienSousRepertoireOriginaux);
}

Chaine TConfigurationFichierExterneTRV::GetRepertoireRacineCourrierEnvoye() { return GetRepertoireRacine(); }

Chaine TConfigurationFichierExterneTRV::GetSousRepertoireCourrierEnvoye() {
  return LoadResString(rsLienSousRepertoireCourrierEnvoye);
}

Chaine TConfigurationFichierExterneTRV::GetRepertoireRacineRapportImport() { return GetRepertoireRacine(); }

Chaine TConfigurationFichierExterneTRV::GetSousRepertoireRapportImport() {
  return LoadResString(rsLienSousRepertoireRapportImport);
}

IPtr<IConfigurationFichierExterne> TInstanciateurConfigurationFichierExterneTRV::CreerConfiguration() {
  return IPtr<IConfigurationFichierExterne>(new TConfigurationFichierExterneTRV(FBase));
}
