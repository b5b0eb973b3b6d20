#include "storage/settings/NetParametresTrv_Monoposte.h"

#include "foundation/LectureNonAlignee.h"
#include "foundation/MotDePasseCrypte.h"
#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_Monoposte.h"

MK_DEFINIR_CLASSE(TNetParametresMonoposte, TNetParametresBaseTarvik, nullptr)

TNetParametresMonoposte::TNetParametresMonoposte(TNetBase* ANetBase, TParametresMonoposte* AParametres)
    : TNetParametresBaseTarvik(ANetBase, AParametres, cNomGroupeParametresMonoposte), FBloc(AParametres) {}

TypeOptionsModeMonoposte TNetParametresMonoposte::LireOptionsMode(IFormatter* AFormatter) {
  TypeOptionsModeMonoposte options;
  for (Boolean& drapeau : options.Drapeaux) drapeau = LireB(AFormatter);
  for (int32_t& nombre : options.Nombres) nombre = static_cast<int32_t>(LireC(AFormatter));
  options.DrapeauxFin[0] = LireB(AFormatter);
  // The last byte travels twice; the second copy replaces the first.
  options.DrapeauxFin[1] = LireB(AFormatter);
  options.DrapeauxFin[1] = LireB(AFormatter);
  return options;
}

TypeOptionsModeMonoposte TNetParametresMonoposte::OptionsModeDepuisOctets(const uint8_t* AOctets) {
  TypeOptionsModeMonoposte options;
  for (int i = 0; i < 9; ++i) options.Drapeaux[i] = Boolean::DepuisOctet(AOctets[i]);
  options.Nombres[0] = LireNonAligne<int32_t>(AOctets + 12);
  options.Nombres[1] = LireNonAligne<int32_t>(AOctets + 16);
  options.DrapeauxFin[0] = Boolean::DepuisOctet(AOctets[20]);
  options.DrapeauxFin[1] = Boolean::DepuisOctet(AOctets[21]);
  return options;
}

void TNetParametresMonoposte::LireAncienOptionsMode(IFormatter* AFormatter, int32_t AMode) {
  uint8_t entree[24];
  LireR(AFormatter, entree, sizeof(entree));
  FBloc->SetOptionsMode(AMode, OptionsModeDepuisOctets(entree));
}

TypeDroitsModeMonoposte TNetParametresMonoposte::LireDroitsMode(IFormatter* AFormatter) {
  TypeDroitsModeMonoposte droits;
  for (Boolean& drapeau : droits.Drapeaux) drapeau = LireB(AFormatter);
  for (int32_t& nombre : droits.Nombres) nombre = static_cast<int32_t>(LireC(AFormatter));
  for (Boolean& drapeau : droits.DrapeauxFin) drapeau = LireB(AFormatter);
  return droits;
}

void TNetParametresMonoposte::Lire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Lire(AFormatter);
  FBloc->SetMode(LireOctet(AFormatter));
  TypeMotDePasseCrypte motDePasse;
  if (Produit() == PMK_VIRAMEL && VersionAvant(20)) {
    for (int32_t mode = 0; mode < 2; ++mode) {
      LireR(AFormatter, motDePasse.FValeurCryptee, sizeof(motDePasse.FValeurCryptee));
      FBloc->SetMotDePasse(motDePasse, mode + 1);
      LireAncienOptionsMode(AFormatter, mode);
    }
    return;
  }
  for (int32_t mode = 1; mode <= 2; ++mode) {
    LireR(AFormatter, motDePasse.FValeurCryptee, sizeof(motDePasse.FValeurCryptee));
    FBloc->SetMotDePasse(motDePasse, mode);
  }
  for (int32_t mode = 0; mode < 2; ++mode) FBloc->SetOptionsMode(mode, LireOptionsMode(AFormatter));
  VerifierCanary(AFormatter);
  for (int32_t mode = 0; mode < 2; ++mode) FBloc->SetDroitsMode(mode, LireDroitsMode(AFormatter));
}

void TNetParametresMonoposte::Ecrire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Ecrire(AFormatter);
  EcrireOctet(AFormatter, FBloc->GetMode());
  for (int32_t mode = 1; mode <= 2; ++mode) {
    const TypeMotDePasseCrypte& motDePasse = FBloc->GetMotDePasse(mode);
    EcrireR(AFormatter, motDePasse.FValeurCryptee, sizeof(motDePasse.FValeurCryptee));
  }
  for (int32_t mode = 0; mode < 2; ++mode) {
    const TypeOptionsModeMonoposte& options = FBloc->GetOptionsMode(mode);
    for (const Boolean drapeau : options.Drapeaux) EcrireB(AFormatter, drapeau);
    for (const int32_t nombre : options.Nombres) EcrireC(AFormatter, static_cast<uint32_t>(nombre));
    EcrireB(AFormatter, options.DrapeauxFin[0]);
    EcrireB(AFormatter, options.DrapeauxFin[1]);
    EcrireB(AFormatter, options.DrapeauxFin[1]);
  }
  EcrireCanary(AFormatter);
  for (int32_t mode = 0; mode < 2; ++mode) {
    const TypeDroitsModeMonoposte& droits = FBloc->GetDroitsMode(mode);
    for (const Boolean drapeau : droits.Drapeaux) EcrireB(AFormatter, drapeau);
    for (const int32_t nombre : droits.Nombres) EcrireC(AFormatter, static_cast<uint32_t>(nombre));
    for (const Boolean drapeau : droits.DrapeauxFin) EcrireB(AFormatter, drapeau);
  }
}
