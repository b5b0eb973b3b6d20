#include "tables/people/TableTrv_PrecisionDroit.h"

#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiPrecisionDroit_Base, TXiClientServeur<TypePrecisionDroit>, nullptr)
MK_DEFINIR_CLASSE(TXiPrecisionDroit, TXiPrecisionDroit_Base, nullptr)

TXiPrecisionDroit_Base::TXiPrecisionDroit_Base(TXiAutorisationProfesseur* AAutorisationsProfesseur,
                                               TXiCopieGroupeUtilisateur* AGroupesUtilisateurs,
                                               TXiCopieUtilisateur* AUtilisateurs, TXiCours* ACours,
                                               TXiProfesseur* AProfesseurs, TXiSalle* ASalles)
    : FAutorisationsProfesseur(AAutorisationsProfesseur),
      FGroupesUtilisateurs(AGroupesUtilisateurs),
      FUtilisateurs(AUtilisateurs),
      FCours(ACours),
      FProfesseurs(AProfesseurs),
      FSalles(ASalles) {
  FIndexSurPourGenre = DeclarerIndex(true, {u"Sur.Genre", u"Sur.NumeroSur", u"Pour.Genre", u"Pour.NumeroPour", u"Genre"});
  FIndexPourGenreSur =
      DeclarerIndex(false, {u"Pour.Genre", u"Pour.NumeroPour", u"Genre", u"Sur.Genre", u"Sur.NumeroSur"});
  FIndexGenrePourSur =
      DeclarerIndex(false, {u"Genre", u"Pour.Genre", u"Pour.NumeroPour", u"Sur.Genre", u"Sur.NumeroSur"});
}

void TXiPrecisionDroit_Base::DeclarerReferences() {
  TXiClientServeur<TypePrecisionDroit>::DeclarerReferences();
  DeclarerReferenceParGenre(&TypeInfo_TypeGenrePrecisionDroitPour, false, false, u"Pour.Genre", u"Pour.NumeroPour");
  DeclarerReferenceParGenre(&TypeInfo_TypeGenrePrecisionDroitSur, false, false, u"Sur.Genre", u"Sur.NumeroSur");
}

TypeListeCardinal TXiPrecisionDroit_Base::GetPrecisionsPour(TypeGenrePrecisionDroitPour AGenrePour,
                                                            uint32_t ANumeroPour) {
  return ListeNumerosDeCle(FIndexPourGenreSur, {AGenrePour, ANumeroPour});
}

TypeListeCardinal TXiPrecisionDroit_Base::GetPrecisionsSur(TypeGenrePrecisionDroitSur AGenreSur, uint32_t ANumeroSur) {
  return ListeNumerosDeCle(FIndexSurPourGenre, {AGenreSur, ANumeroSur});
}

TXiPrecisionDroit::TXiPrecisionDroit(TXiAutorisationProfesseur* AAutorisationsProfesseur,
                                     TXiCopieGroupeUtilisateur* AGroupesUtilisateurs,
                                     TXiCopieUtilisateur* AUtilisateurs, TXiCours* ACours,
                                     TXiProfesseur* AProfesseurs, TXiSalle* ASalles)
    : TXiPrecisionDroit_Base(AAutorisationsProfesseur, AGroupesUtilisateurs, AUtilisateurs, ACours, AProfesseurs,
                             ASalles) {}
