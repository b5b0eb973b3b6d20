#include "tables/settings/Type_TachesAuto.h"

#include "tables/common/RessourcesTablesReference.h"

MK_DEFINIR_CLASSE(TMethodesOptionsArchivage, TClasseNonInstanciable, nullptr)
MK_DEFINIR_CLASSE(TMethodesModificationsExportAutoJV, TClasseNonInstanciable, nullptr)

static_assert(sizeof(TypeOptionsArchivage) == 1 && sizeof(TypeModificationsExportAutoJV) == 1);

uint32_t TMethodesOptionsArchivage::EnsembleEnCardinal(const TypeOptionsArchivage& AEnsemble) {
  return AEnsemble.FOctets[0];
}

TypeOptionsArchivage TMethodesOptionsArchivage::CardinalEnEnsemble(uint32_t AValeur) {
  TypeOptionsArchivage ensemble;
  ensemble.FOctets[0] = static_cast<uint8_t>(AValeur);
  return ensemble;
}

uint32_t TMethodesModificationsExportAutoJV::EnsembleEnCardinal(const TypeModificationsExportAutoJV& AEnsemble) {
  return AEnsemble.FOctets[0];
}

TypeModificationsExportAutoJV TMethodesModificationsExportAutoJV::CardinalEnEnsemble(uint32_t AValeur) {
  TypeModificationsExportAutoJV ensemble;
  ensemble.FOctets[0] = static_cast<uint8_t>(AValeur);
  return ensemble;
}

Chaine ControlerInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfo, const Chaine& AEtablissement) {
  if (!AInfo.RechercheParIdProduit) return Chaine();
  if (AInfo.Destinataire == DEIP_Aucun) return LoadResString(rsExportCasIdDestinataireManquant);
  if (AEtablissement.empty()) return LoadResString(rsExportCasIdNumeroEtablissementVide);
  if (AInfo.CodeRapprochement.empty()) return LoadResString(rsExportCasIdCodeRapprochementVide);
  if (AInfo.ExportAutoActif && AInfo.UrlExport.empty()) return LoadResString(rsExportCasIdUrlVide);
  return Chaine();
}
