#include "tables/structure/TableTrv_PoleDisciplinaire.h"

#include "tables/common/CleIndex.h"
#include "tables/common/NumerosArticlesReserves.h"
#include "tables/people/TableTrv_Professeur.h"

MK_DEFINIR_CLASSE(TXiPoleDisciplinaire_Base, TXiClientServeur<TypePoleDisciplinaire>, nullptr)
MK_DEFINIR_CLASSE(TXiPoleDisciplinaire, TXiPoleDisciplinaire_Base, nullptr)

TXiPoleDisciplinaire_Base::TXiPoleDisciplinaire_Base(TXiProfesseur* AProfesseurs) : FProfesseurs(AProfesseurs) {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexCoordinateur = DeclarerIndex(false, {u"NumeroCoordinateur"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiPoleDisciplinaire_Base::FiltreIndexConditionnel>({u"OrigineCreation"});
}

void TXiPoleDisciplinaire_Base::DeclarerReferences() {
  TXiClientServeur<TypePoleDisciplinaire>::DeclarerReferences();
  DeclarerReference(u"NumeroCoordinateur", FProfesseurs, true);
}

void TXiPoleDisciplinaire_Base::NumerosPolesDeCoordinateur(uint32_t ANumeroProf, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexCoordinateur, {ANumeroProf}, ANumeros);
}

TXiPoleDisciplinaire::TXiPoleDisciplinaire(TXiProfesseur* AProfesseurs)
    : TXiPoleDisciplinaire_Base(AProfesseurs), FPoleVide(new TNumerosArticlesReserves(this, true)) {}

TypeModeIndexation TXiPoleDisciplinaire::FiltreIndexConditionnel(const TypePoleDisciplinaire& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCPD_Vide, OCPD_Expl_Scientifique);
}

void TXiPoleDisciplinaire::InitialiserArticle(TypePoleDisciplinaire& AArticle) {
  TXiPoleDisciplinaire_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCPD_Utilisateur;
}

bool TXiPoleDisciplinaire::EstModifiable(uint32_t ANumero) { return ArticleExiste(ANumero) && !FPoleVide->Est(ANumero); }

bool TXiPoleDisciplinaire::EstSupprimable(uint32_t ANumero) { return EstModifiable(ANumero); }

uint32_t TXiPoleDisciplinaire::GetNumeroPoleVide() const { return FPoleVide->Numero(); }

void TXiPoleDisciplinaire::SetNumeroPoleVide(uint32_t ANumero) { FPoleVide->SetNumero(ANumero); }
