#include "tables/communication/TableTrv_InternetRelationEvenementPublic.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/communication/TableTrv_InternetEvenement.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"

MK_DEFINIR_CLASSE(TXiInternetRelationEvenementPublic_Base, TXiClientServeur<TypeInternetRelationEvenementPublic>,
                  nullptr)
MK_DEFINIR_CLASSE(TXiInternetRelationEvenementPublic, TXiInternetRelationEvenementPublic_Base, nullptr)

TXiInternetRelationEvenementPublic_Base::TXiInternetRelationEvenementPublic_Base(
    TXiClasse* AClasses, TXiGroupe* AGroupes, TXiInspecteurPedagogique* AInspecteurs,
    TXiInternetEvenement* AEvenements, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs)
    : FClasses(AClasses),
      FGroupes(AGroupes),
      FInspecteurs(AInspecteurs),
      FEvenements(AEvenements),
      FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs) {
  FIndexEvenementGenreNumero = DeclarerIndex(true, {u"NumeroInternetEvenement", u"GenrePublic", u"NumeroPublic"});
  FIndexGenreNumeroEvenement = DeclarerIndex(false, {u"GenrePublic", u"NumeroPublic", u"NumeroInternetEvenement"});
}

void TXiInternetRelationEvenementPublic_Base::DeclarerReferences() {
  TXiClientServeur<TypeInternetRelationEvenementPublic>::DeclarerReferences();
  DeclarerReference(u"NumeroInternetEvenement", FEvenements, false);
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreInternetPublic, false, false, u"GenrePublic", u"NumeroPublic");
}

TXiInternetRelationEvenementPublic::TXiInternetRelationEvenementPublic(
    TXiClasse* AClasses, TXiGroupe* AGroupes, TXiInspecteurPedagogique* AInspecteurs,
    TXiInternetEvenement* AEvenements, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs)
    : TXiInternetRelationEvenementPublic_Base(AClasses, AGroupes, AInspecteurs, AEvenements, APersonnels,
                                              AProfesseurs) {}

TypeListeCardinal TXiInternetRelationEvenementPublic::NumerosRelationsDePublic(uint32_t ANumeroPublic,
                                                                               TypeGenreInternetPublic AGenrePublic) {
  return ListeNumerosDeCle(FIndexGenreNumeroEvenement, {AGenrePublic, ANumeroPublic});
}

TypeListeCardinal TXiInternetRelationEvenementPublic::NumerosRelationsDEvenement(uint32_t ANumeroInternetEvenement) {
  return ListeNumerosDeCle(FIndexEvenementGenreNumero, {ANumeroInternetEvenement});
}

TDynArray<uint32_t> TXiInternetRelationEvenementPublic::NumerosEvenementsDePublic(
    uint32_t ANumeroPublic, TypeGenreInternetPublic AGenrePublic) {
  const TypeListeCardinal relations = NumerosRelationsDePublic(ANumeroPublic, AGenrePublic);
  TypeListeCardinal evenements;
  TypeInternetRelationEvenementPublic relation;
  for (int32_t i = 0; i < relations.Count(); ++i)
    if (CopierArticle(relations.ElementDirect(i), &relation)) evenements.Ajouter(relation.NumeroInternetEvenement);
  return evenements.VersTableau();
}
