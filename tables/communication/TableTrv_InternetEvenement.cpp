#include "tables/communication/TableTrv_InternetEvenement.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"

MK_DEFINIR_CLASSE(TXiInternetEvenement_Base, TXiClientServeur<TypeInternetEvenement>, nullptr)
MK_DEFINIR_CLASSE(TXiInternetEvenement, TXiInternetEvenement_Base, nullptr)

TXiInternetEvenement_Base::TXiInternetEvenement_Base(TXiInspecteurPedagogique* AInspecteurs,
                                                     TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs)
    : FInspecteurs(AInspecteurs), FPersonnels(APersonnels), FProfesseurs(AProfesseurs) {
  FIndexDateDeDebut = DeclarerIndex(false, {u"DateDeDebut"});
  FIndexGenreDateDeDebut = DeclarerIndex(false, {u"Genre", u"DateDeDebut"});
  FIndexIdentQELSession = DeclarerIndex(false, {u"IdentQELSession"});
  FIndexIndividu = DeclarerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
}

void TXiInternetEvenement_Base::DeclarerReferences() {
  TXiClientServeur<TypeInternetEvenement>::DeclarerReferences();
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreIndividu, false, true, u"GenreIndividu", u"NumeroIndividu");
}

TXiInternetEvenement::TXiInternetEvenement(TXiInspecteurPedagogique* AInspecteurs, TXiPersonnel* APersonnels,
                                           TXiProfesseur* AProfesseurs)
    : TXiInternetEvenement_Base(AInspecteurs, APersonnels, AProfesseurs) {}

void TXiInternetEvenement::InitialiserArticle(TypeInternetEvenement& AArticle) {
  TXiInternetEvenement_Base::InitialiserArticle(AArticle);
  AArticle.Genre = GIE_Autres;
  AArticle.IdentQELSession = 0;
}

TypeListeCardinal TXiInternetEvenement::NumerosEvenementsDIndividu(uint32_t ANumeroIndividu,
                                                                   TypeGenreIndividu AGenreIndividu) {
  return ListeNumerosDeCle(FIndexIndividu, {AGenreIndividu, ANumeroIndividu});
}
