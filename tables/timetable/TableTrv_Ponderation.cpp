#include "tables/timetable/TableTrv_Ponderation.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "datacore/EnsembleNumerosArticles.h"
#include "tables/common/NumerosArticlesReserves.h"

MK_DEFINIR_CLASSE(TXiPonderation_Base, TXiClientServeur<TypePonderation>, nullptr)
MK_DEFINIR_CLASSE(TXiPonderation, TXiPonderation_Base, nullptr)

namespace {

// Values computed from different pairs (1/3 and 2/6) may differ in their
// last bits: they count as equal within 1e-12, absolute or relative to the
// smaller magnitude, so that the index then orders them by article number.
bool ValeursEgales(double A, double B) {
  if (std::memcmp(&A, &B, sizeof(double)) == 0) return true;
  const double tolerance = std::max(1e-12, 1e-12 * std::min(std::fabs(A), std::fabs(B)));
  return std::fabs(A - B) <= tolerance;
}

int32_t ComparerValeurs(const void*, const void* ARecord1, const void* ARecord2, int32_t) {
  const double a = TXiPonderation::ValeurDePonderation(*static_cast<const TypePonderation*>(ARecord1));
  const double b = TXiPonderation::ValeurDePonderation(*static_cast<const TypePonderation*>(ARecord2));
  if (ValeursEgales(a, b)) return 0;
  return a < b ? -1 : 1;
}

}  // namespace

TXiPonderation_Base::TXiPonderation_Base() {
  FIndexNumerateurDenominateur = DeclarerIndex(true, {u"Numerateur", u"Denominateur"});
  // No key fields: the value is computed, not a field that finders or
  // references could search.
  FIndexValeur = TIndexComparaison_::CreateAvecFonction(this, nullptr, DeclarationIndex(false), nullptr,
                                                        &ComparerValeurs, nullptr, {});
}

TXiPonderation::TXiPonderation()
    : FPonderationParDefaut(new TNumerosArticlesReserves(this, true)),
      FPonderationsProtegees(new TEnsembleNumerosArticles(this)) {}

TXiPonderation::~TXiPonderation() { delete FPonderationsProtegees; }

bool TXiPonderation::EstModifiable(uint32_t ANumero) { return !FPonderationParDefaut->Est(ANumero); }

bool TXiPonderation::EstSupprimable(uint32_t ANumero) {
  return !FPonderationParDefaut->Est(ANumero) && !FPonderationsProtegees->Contains(ANumero);
}

uint32_t TXiPonderation::NumeroPonderationParDefaut() const { return FPonderationParDefaut->Numero(); }

void TXiPonderation::SetNumeroPonderationParDefaut(uint32_t ANumero) {
  // A change of the transaction state: a rollback gives back the former one.
  Materialiser();
  FPonderationParDefaut->SetNumero(ANumero);
}

double TXiPonderation::ValeurDePonderation(const TypePonderation& ARecord) {
  if (ARecord.Denominateur == 0) return 0;
  return ARecord.Numerateur / ARecord.Denominateur;
}

double TXiPonderation::ValeurPonderation(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return 1.0;
  return ValeurDePonderation(*static_cast<const TypePonderation*>(RecordDeNumero(ANumero)));
}

void TXiPonderation::DureePonderee(const TypeDuree& ADuree, uint32_t ANumero, TypeDuree& ADureePonderee) const {
  if (!ArticleExiste(ANumero)) {
    ADureePonderee = ADuree;
    return;
  }
  ADureePonderee = TypeDuree::MultiplierParReel(ADuree, ValeurPonderation(ANumero));
}

bool TXiPonderation::AjouterPonderationProtegee(uint32_t ANumero) {
  // The set follows the table's transactions, which open at their first
  // change: this is one.
  Materialiser();
  return FPonderationsProtegees->Add(ANumero);
}

bool TXiPonderation::EstPonderationProtegee(uint32_t ANumero) const {
  return FPonderationsProtegees->Contains(ANumero);
}
