#include "tables/people/TableTrv_DossierMedical.h"

MK_DEFINIR_CLASSE(TXiDossierMedical_Base, TXiClientServeur<TypeDossierMedical>, nullptr)
MK_DEFINIR_CLASSE(TXiDossierMedical, TXiDossierMedical_Base, nullptr)

TXiDossierMedical_Base::TXiDossierMedical_Base() = default;

TXiDossierMedical::TXiDossierMedical() = default;

void TXiDossierMedical::InitialiserArticle(TypeDossierMedical& AArticle) {
  TXiDossierMedical_Base::InitialiserArticle(AArticle);
}
