#include "tables/timetable/TableTrv_Violation.h"

#include <cstring>

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/common/UtilitaireTrv_ReferenceRessource.h"
#include "tables/timetable/TableTrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableTrv_Salle.h"

MK_DEFINIR_CLASSE(TXiViolation_Base, TXiClientServeur<TypeViolation>, nullptr)
MK_DEFINIR_CLASSE(TXiViolation, TXiViolation_Base, nullptr)

static_assert(sizeof(TypeNbCoursParJour) == 21 && sizeof(TypeNbCoursParJourParlimiteAuPlus) == 14 &&
              sizeof(BitSet) == 4);

TypeNbCoursParJour TypeQuantiteViolation::DemiJours() const {
  TypeNbCoursParJour jours;
  std::memcpy(jours.data(), Octets, sizeof(jours));
  return jours;
}

void TypeQuantiteViolation::SetDemiJours(const TypeNbCoursParJour& AValeur) {
  std::memcpy(Octets, AValeur.data(), sizeof(AValeur));
}

BitSet TypeQuantiteViolation::ServicesOqp() const {
  BitSet services;
  for (int element = 0; element < 32; ++element)
    if ((Octets[element / 8] >> (element % 8)) & 1) services.Inclure(static_cast<TypeBitSetInterval>(element));
  return services;
}

void TypeQuantiteViolation::SetServicesOqp(const BitSet& AValeur) {
  for (int element = 0; element < 32; ++element) {
    const auto bit = static_cast<uint8_t>(1u << (element % 8));
    if (AValeur.Contient(static_cast<TypeBitSetInterval>(element)))
      Octets[element / 8] |= bit;
    else
      Octets[element / 8] &= static_cast<uint8_t>(~bit);
  }
}

TypeNbCoursParJourParlimiteAuPlus TypeQuantiteViolation::LimitesAuPlus() const {
  TypeNbCoursParJourParlimiteAuPlus limites;
  std::memcpy(limites.data(), Octets, sizeof(limites));
  return limites;
}

void TypeQuantiteViolation::SetLimitesAuPlus(const TypeNbCoursParJourParlimiteAuPlus& AValeur) {
  std::memcpy(Octets, AValeur.data(), sizeof(AValeur));
}

bool EstDiagnosticContrainteMatiere(TypeDiagnostic ADiagnostic) {
  return (ADiagnostic >= DiagSuccessionMatiere && ADiagnostic <= DiagMatieresIncompatiblesDeuxJours) ||
         (ADiagnostic >= DiagMaximumHoraireMatiereJourneeAB && ADiagnostic <= DiagMaximumHoraireMatiereMatinOuSoirQ) ||
         ADiagnostic == DiagOrdreHebdo || ADiagnostic == DiagEnchainementImposeJournee ||
         ADiagnostic == DiagEnchainementImposeDemiJournee;
}

TXiViolation_Base::TXiViolation_Base(TXiClasse* AClasses, TXiContrainteMatiereClasse* AContraintesMatiere,
                                     TXiPartieDeClasse* APartiesDeClasse, TXiProfesseur* AProfesseurs,
                                     TXiSalle* ASalles)
    : FClasses(AClasses),
      FContraintesMatiere(AContraintesMatiere),
      FPartiesDeClasse(APartiesDeClasse),
      FProfesseurs(AProfesseurs),
      FSalles(ASalles) {
  FIndexIdentite = DeclarerIndex(true, {u"FIdentite"});
  FIndexRessourceDiagnostic = DeclarerIndex(
      false, {u"FIdentite.FGenreRessource", u"FIdentite.FNumeroRessource", u"FIdentite.FDiagnostic"});
  FIndexDiagnostic = DeclarerIndex(false, {u"FIdentite.FDiagnostic"});
  FIndexContrainteMatiere = DeclarerIndex(false, {u"FIdentite.FNumeroContrainteMatiere"});
}

void TXiViolation_Base::DeclarerReferences() {
  TXiClientServeur<TypeViolation>::DeclarerReferences();
  DeclarerReference(u"FIdentite.FNumeroContrainteMatiere", FContraintesMatiere, true);
  DeclarerReferenceRessource(this, u"FIdentite.FNumeroRessource", u"FIdentite.FGenreRessource", false);
}

void TXiViolation_Base::DeclarerValeursInterdites() {
  TXiClientServeur<TypeViolation>::DeclarerValeursInterdites();
  const auto interdire = [this](TypeGenreRessource AGenre, uint32_t AValeur) {
    // An unknown default row forbids nothing: 0 is never a resource.
    if (AValeur != 0)
      DeclarerValeurInterditePourGenre(this, u"FIdentite.FNumeroRessource", static_cast<int64_t>(AGenre), AValeur);
  };
  interdire(TypeGenreRessource::Classe, FClasses->GetNumeroClasseVide());
  interdire(TypeGenreRessource::PartieDivision, FPartiesDeClasse->NumeroPartieDeClasseVide());
  interdire(TypeGenreRessource::Professeur, FProfesseurs->GetNumeroProfesseurVide());
  interdire(TypeGenreRessource::Salle, FSalles->NumeroSalleVide());
}

TXiViolation::TXiViolation(TXiClasse* AClasses, TXiContrainteMatiereClasse* AContraintesMatiere,
                           TXiPartieDeClasse* APartiesDeClasse, TXiProfesseur* AProfesseurs, TXiSalle* ASalles)
    : TXiViolation_Base(AClasses, AContraintesMatiere, APartiesDeClasse, AProfesseurs, ASalles) {}

TypeListeCardinal TXiViolation::NumerosViolationsDeRessource(uint32_t ARessource, TypeGenreRessource AGenre) {
  return ListeNumerosDeCle(FIndexRessourceDiagnostic, {AGenre, ARessource});
}

TypeListeCardinal TXiViolation::NumerosViolationsDeContrainteMatiere(uint32_t AContrainteMatiere) {
  return ListeNumerosDeCle(FIndexContrainteMatiere, {AContrainteMatiere});
}
