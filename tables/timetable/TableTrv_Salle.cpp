#include "tables/timetable/TableTrv_Salle.h"

#include "platform/Assertions.h"
#include "tables/common/CleIndex.h"
#include "tables/common/NumerosArticlesReserves.h"
#include "tables/administrative-import/TableTrv_SalleGEP.h"
#include "tables/common/RessourcesTablesEnseignement.h"
#include "tables/timetable/TableTrv_Site.h"

MK_DEFINIR_CLASSE(TXiSalle_Base, TXiClientServeur<TypeSalle>, nullptr)
MK_DEFINIR_CLASSE(TXiSalle, TXiSalle_Base, nullptr)

TXiSalle_Base::TXiSalle_Base(TXiSalleGEP* ASallesGEP, TXiSite* ASites) : FSallesGEP(ASallesGEP), FSites(ASites) {
  MK_ASSERT(ASites != nullptr, LoadResString(rsSallesSansSites));
  FIndexNom = DeclarerIndex(true, {u"Nom"});
  FIndexExtraiteNom = DeclarerIndex(false, {u"!EstExtraite", u"Nom"});
  FIndexSalleGEP = DeclarerIndex(false, {u"NumeroSalleGEP"});
  FIndexSite = DeclarerIndex(false, {u"NumeroSite"});
}

void TXiSalle_Base::DeclarerReferences() {
  TXiClientServeur<TypeSalle>::DeclarerReferences();
  DeclarerReference(u"NumeroSalleGEP", FSallesGEP, true);
  DeclarerReference(u"NumeroSite", FSites, false);
}

// The empty room's number follows rollbacks: a rolled-back creation of the
// row must not leave the table pointing at a freed number.
TXiSalle::TXiSalle(TXiSalleGEP* ASallesGEP, TXiSite* ASites)
    : TXiSalle_Base(ASallesGEP, ASites), FSalleVide(new TNumerosArticlesReserves(this, true)) {}

void TXiSalle::InitialiserArticle(TypeSalle& AArticle) {
  TXiSalle_Base::InitialiserArticle(AArticle);
  AArticle.NombreDOccurences = 1;
  AArticle.NumeroSite = FSites->NumeroSitePrincipal();
  AArticle.NumeroSalleGEP = 0;
}

bool TXiSalle::EstModifiable(uint32_t ANumero) { return !FSalleVide->Est(ANumero); }

bool TXiSalle::EstSupprimable(uint32_t ANumero) { return !FSalleVide->Est(ANumero); }

uint32_t TXiSalle::NumeroSalleVide() const { return FSalleVide->Numero(); }

void TXiSalle::SetNumeroSalleVide(uint32_t ANumero) { FSalleVide->SetNumero(ANumero); }

uint32_t TXiSalle::NumeroSalleDeNom(const Chaine& ANom) { return NumeroDeCle(FIndexNom, {ANom}); }

TypeListeCardinal TXiSalle::NumerosSallesDeSalleGEP(uint32_t ANumeroSalleGEP) {
  return ListeNumerosDeCle(FIndexSalleGEP, {ANumeroSalleGEP});
}

TypeListeCardinal TXiSalle::NumerosSallesDeSite(uint32_t ANumeroSite) {
  return ListeNumerosDeCle(FIndexSite, {ANumeroSite});
}

bool TXiSalle::EstSalleMultiple(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && static_cast<const TypeSalle*>(RecordDeNumero(ANumero))->NombreDOccurences > 1;
}
