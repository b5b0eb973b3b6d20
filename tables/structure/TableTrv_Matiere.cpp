#include "tables/structure/TableTrv_Matiere.h"

#include "platform/Assertions.h"
#include "tables/common/CleIndex.h"
#include "tables/settings/ParametresTrv_Previsionnel.h"
#include "tables/common/RessourcesTablesReference.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_MetaMatiere.h"

MK_DEFINIR_CLASSE(TXiMatiere_Base, TXiClientServeur<TypeMatiere>, nullptr)
MK_DEFINIR_CLASSE(TXiMatiere, TXiMatiere_Base, nullptr)

TXiMatiere_Base::TXiMatiere_Base(TParametresPrevisionnel* AParametresPrevisionnel, TXiMetaMatiere* AMetaMatieres,
                                 TXiDiscipline* ADisciplines)
    : FParametresPrevisionnel(AParametresPrevisionnel), FMetaMatieres(AMetaMatieres), FDisciplines(ADisciplines) {
  MK_ASSERT(AParametresPrevisionnel != nullptr, LoadResString(rsMatiereSansParametresPrevisionnel));
  FIndexLibelleCode = DeclarerIndex(true, {u"Libelle", u"Code"});
  FIndexCode = DeclarerIndex(false, {u"Code"});
  FIndexCouleur = DeclarerIndex(false, {u"CouleurMatiere"});
  FIndexValeurTri = DeclarerIndex(false, {u"ValeurTriMatiere"});
  FIndexExtraiteValeurTri = DeclarerIndex(false, {u"!EstExtraite", u"ValeurTriMatiere"});
  FIndexMetaMatiere = DeclarerIndex(false, {u"NumeroMetaMatiere"});
  FIndexExtraiteCodeLibelle = DeclarerIndex(false, {u"!EstExtraite", u"Code", u"Libelle"});
  FIndexDiscipline = DeclarerIndex(false, {u"NumeroDiscipline"});
}

void TXiMatiere_Base::DeclarerReferences() {
  TXiClientServeur<TypeMatiere>::DeclarerReferences();
  DeclarerReference(u"NumeroDiscipline", FDisciplines, true);
  DeclarerReference(u"NumeroMetaMatiere", FMetaMatieres, true);
}

uint32_t TXiMatiere_Base::NumeroMatiereDeLibelleEtCode(const Chaine& ALibelle, const Chaine& ACode) {
  return NumeroDeCle(FIndexLibelleCode, {ALibelle, ACode});
}

TypeListeCardinal TXiMatiere_Base::GetMatieresDeDiscipline(uint32_t ANumeroDiscipline) {
  return ListeNumerosDeCle(FIndexDiscipline, {ANumeroDiscipline});
}

TypeListeCardinal TXiMatiere_Base::GetMatieresDeMetaMatiere(uint32_t ANumeroMetaMatiere) {
  return ListeNumerosDeCle(FIndexMetaMatiere, {ANumeroMetaMatiere});
}

// The blank subject's number follows the table's transactions.
TXiMatiere::TXiMatiere(TParametresPrevisionnel* AParametresPrevisionnel, TXiMetaMatiere* AMetaMatieres,
                       TXiDiscipline* ADisciplines)
    : TXiMatiere_Base(AParametresPrevisionnel, AMetaMatieres, ADisciplines),
      FNumeroMatiereVide(new TNumerosArticlesReserves(this, true)) {}

void TXiMatiere::InitialiserArticle(TypeMatiere& AArticle) {
  TXiMatiere_Base::InitialiserArticle(AArticle);
  AArticle.CouleurMatiere = cCouleurMatiereParDefaut;
  AArticle.ValeurTriMatiere = cValeurTriMatiereParDefaut;
  AArticle.NumeroDiscipline = 0;
  AArticle.NumeroMetaMatiere = 0;
  AArticle.EffectifParGroupe = FParametresPrevisionnel->GetNombreElevesParGroupeParDefaut();
  AArticle.EstExtraite = false;
}

bool TXiMatiere::EstModifiable(uint32_t ANumero) { return !FNumeroMatiereVide->Est(ANumero); }

bool TXiMatiere::EstSupprimable(uint32_t ANumero) { return !FNumeroMatiereVide->Est(ANumero); }

bool TXiMatiere::EstMatiereVide(const TypeMatiere& AArticle) {
  return AArticle.Libelle.empty() && AArticle.Code.empty();
}

bool TXiMatiere::EstMatiereLV1(uint32_t ANumero) {
  const uint32_t metaMatiere = GetNumeroMetaMatiere(ANumero);
  return metaMatiere != 0 && FMetaMatieres->EstMetaMatiereLV1(metaMatiere);
}

bool TXiMatiere::EstMatiereLVE(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && static_cast<const TypeMatiere*>(RecordDeNumero(ANumero))->EstLVE;
}

uint32_t TXiMatiere::GetNumeroMetaMatiere(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return 0;
  return static_cast<const TypeMatiere*>(RecordDeNumero(ANumero))->NumeroMetaMatiere;
}

Chaine TXiMatiere::GetCode(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return Chaine();
  return static_cast<const TypeMatiere*>(RecordDeNumero(ANumero))->Code;
}

Chaine TXiMatiere::GetLibelle(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return Chaine();
  return static_cast<const TypeMatiere*>(RecordDeNumero(ANumero))->Libelle;
}

int32_t TXiMatiere::GetCouleur(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return cCouleurMatiereParDefaut;
  const auto* matiere = static_cast<const TypeMatiere*>(RecordDeNumero(ANumero));
  if (matiere->NumeroMetaMatiere != 0) return FMetaMatieres->GetCouleur(matiere->NumeroMetaMatiere);
  return matiere->CouleurMatiere;
}
