#include "tables/timetable/TableTrv_ModificationRessource.h"

#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiModificationRessource_Base, TXiClientServeur<TypeModificationRessource>, nullptr)
MK_DEFINIR_CLASSE(TXiModificationRessource, TXiModificationRessource_Base, nullptr)

void DeclarerReferenceRessourceEx(TXiClientServeur_* ATable, const Chaine& AChampNumero, const Chaine& AChampGenre,
                                  bool ANullAutorise) {
  ATable->DeclarerReferenceParGenre(&TypeInfo_TypeGenreRessourceEx, false, ANullAutorise, AChampGenre,
                                    AChampNumero);
}

TXiModificationRessource_Base::TXiModificationRessource_Base(TXiClasse* AClasses, TXiEleve* AEleves,
                                                             TXiGroupe* AGroupes, TXiPartieDeClasse* APartiesDeClasse,
                                                             TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                                                             TXiResponsable* AResponsables, TXiSalle* ASalles)
    : FClasses(AClasses),
      FEleves(AEleves),
      FGroupes(AGroupes),
      FPartiesDeClasse(APartiesDeClasse),
      FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs),
      FResponsables(AResponsables),
      FSalles(ASalles) {
  FIndexRessourceModification =
      DeclarerIndex(true, {u"GenreRessourceEx", u"NumeroRessource", u"GenreModification"});
}

void TXiModificationRessource_Base::DeclarerReferences() {
  TXiClientServeur<TypeModificationRessource>::DeclarerReferences();
  DeclarerReferenceRessourceEx(this, u"NumeroRessource", u"GenreRessourceEx", false);
}

TXiModificationRessource::TXiModificationRessource(TXiClasse* AClasses, TXiEleve* AEleves, TXiGroupe* AGroupes,
                                                   TXiPartieDeClasse* APartiesDeClasse, TXiPersonnel* APersonnels,
                                                   TXiProfesseur* AProfesseurs, TXiResponsable* AResponsables,
                                                   TXiSalle* ASalles)
    : TXiModificationRessource_Base(AClasses, AEleves, AGroupes, APartiesDeClasse, APersonnels, AProfesseurs,
                                    AResponsables, ASalles) {}

uint32_t TXiModificationRessource::NumeroModificationRessource(TypeGenreRessourceEx AGenreEx,
                                                               uint32_t ANumeroRessource,
                                                               TypeGenreModificationRessource AGenreModification) {
  return NumeroDeCle(FIndexRessourceModification, {AGenreEx, ANumeroRessource, AGenreModification});
}

TypeListeCardinal TXiModificationRessource::NumerosModificationsDeRessource(uint32_t ANumeroRessource,
                                                                            TypeGenreRessourceEx AGenreEx) {
  return ListeNumerosDeCle(FIndexRessourceModification, {AGenreEx, ANumeroRessource});
}

TypeGenreRessourceEx TXiModificationRessource::GenreRessourceVersEx(TypeGenreRessource AGenre) {
  const auto genre = static_cast<uint8_t>(AGenre);
  return genre <= static_cast<uint8_t>(TypeGenreRessource::Salle) ? static_cast<TypeGenreRessourceEx>(genre)
                                                                   : InvalideEx;
}
