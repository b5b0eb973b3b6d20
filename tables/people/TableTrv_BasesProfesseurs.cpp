#include "tables/people/TableTrv_BasesProfesseurs.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Professeur.h"

MK_DEFINIR_CLASSE(TXiBasesProfesseurs_Base, TXiClientServeur<TypeBasesProfesseurs>, nullptr)
MK_DEFINIR_CLASSE(TXiBasesProfesseurs, TXiBasesProfesseurs_Base, nullptr)

TXiBasesProfesseurs_Base::TXiBasesProfesseurs_Base(TXiProfesseur* AProfesseurs) : FProfesseurs(AProfesseurs) {
  FIndexProfesseurGenerationExport =
      DeclarerIndex(true, {u"NumeroProfesseur", u"NoGeneration", u"InfosRecuperees[ExportBaseProfesseur].Date"});
  FIndexProfesseurDernierImport =
      DeclarerIndex(false, {u"NumeroProfesseur", u"!InfosRecuperees[ImportBaseProfesseur].Date"});
  FIndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
}

void TXiBasesProfesseurs_Base::DeclarerReferences() {
  TXiClientServeur<TypeBasesProfesseurs>::DeclarerReferences();
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, false);
}

TypeListeCardinal TXiBasesProfesseurs_Base::GetBasesDeProfesseur(uint32_t ANumeroProfesseur) {
  return ListeNumerosDeCle(FIndexProfesseur, {ANumeroProfesseur});
}

TXiBasesProfesseurs::TXiBasesProfesseurs(TXiProfesseur* AProfesseurs) : TXiBasesProfesseurs_Base(AProfesseurs) {}
