#include "tables/communication/TableTrv_Publication.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"

MK_DEFINIR_CLASSE(TXiPublication_Base, TXiClientServeur<TypePublication>, nullptr)
MK_DEFINIR_CLASSE(TXiPublication, TXiPublication_Base, nullptr)

TXiPublication_Base::TXiPublication_Base(TXiCalendrier* ACalendriers, TXiClasse* AClasses, TXiEleve* AEleves,
                                         TXiGroupe* AGroupes, TXiPartieDeClasse* APartiesDeClasse,
                                         TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                                         TXiResponsable* AResponsables, TXiSalle* ASalles)
    : FCalendriers(ACalendriers),
      FClasses(AClasses),
      FEleves(AEleves),
      FGroupes(AGroupes),
      FPartiesDeClasse(APartiesDeClasse),
      FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs),
      FResponsables(AResponsables),
      FSalles(ASalles) {
  FIndexPublication =
      DeclarerIndex(true, {u"GenrePublication", u"GenreRessourceEx", u"NumeroRessource", u"NumeroCalendrier"});
  FIndexRessource = DeclarerIndex(false, {u"NumeroRessource", u"GenreRessourceEx"});
  FIndexNumeroCalendrier = DeclarerIndex(false, {u"NumeroCalendrier"});
}

void TXiPublication_Base::DeclarerReferences() {
  TXiClientServeur<TypePublication>::DeclarerReferences();
  DeclarerReference(u"NumeroCalendrier", FCalendriers, true);
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreRessourceEx, false, false, u"GenreRessourceEx", u"NumeroRessource");
}

TXiPublication::TXiPublication(TXiCalendrier* ACalendriers, TXiClasse* AClasses, TXiEleve* AEleves,
                               TXiGroupe* AGroupes, TXiPartieDeClasse* APartiesDeClasse, TXiPersonnel* APersonnels,
                               TXiProfesseur* AProfesseurs, TXiResponsable* AResponsables, TXiSalle* ASalles)
    : TXiPublication_Base(ACalendriers, AClasses, AEleves, AGroupes, APartiesDeClasse, APersonnels, AProfesseurs,
                          AResponsables, ASalles) {}

TypeListeCardinal TXiPublication::GetPublicationsDeRessource(uint32_t ANumeroRessource,
                                                             TypeGenreRessourceEx AGenreRessourceEx) {
  return ListeNumerosDeCle(FIndexRessource, {ANumeroRessource, AGenreRessourceEx});
}

TypeListeCardinal TXiPublication::NumerosPublicationsDeCalendrier(uint32_t ANumeroCalendrier) {
  return ListeNumerosDeCle(FIndexNumeroCalendrier, {ANumeroCalendrier});
}
