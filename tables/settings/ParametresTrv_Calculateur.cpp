#include "tables/settings/ParametresTrv_Calculateur.h"

#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/common/RessourcesTablesReference.h"

MK_DEFINIR_CLASSE(TMethodesDiagnosticsANePasAppliquer, TClasseNonInstanciable, nullptr)
MK_DEFINIR_CLASSE(TParametresCalculateur, TParametresBase, nullptr)

namespace {

// The diagnostics that travel, by bit of the image.
constexpr TypeDiagnostic cDiagnosticsParBit[] = {DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf,
                                                 DiagIndisponibiliteSoupleSalle, DiagIndisponibiliteSoupleCours,
                                                 DiagRecreation};

constexpr int32_t cNombreCriteresMultiCalcul = 9;

[[noreturn]] void HorsLimites(const TResourceString& AMessage, long long AValeur) {
  throw ERangeError(Format(LoadResString(AMessage), {AValeur}));
}

TypeGenreOption GenreOptionDepuisCardinal(uint32_t AValeur) {
  if (AValeur > static_cast<uint32_t>(TypeGenreOption::TrouQuinzaine))
    HorsLimites(rsCalculateurGenreOptionIncorrect, AValeur);
  return static_cast<TypeGenreOption>(AValeur);
}

TypeGenreAssouplissement GenreAssouplissementDepuisCardinal(uint32_t AValeur) {
  if (AValeur > aspJoursEcourtesGarantisClasse) HorsLimites(rsCalculateurGenreAssouplissementIncorrect, AValeur);
  return static_cast<TypeGenreAssouplissement>(AValeur);
}

TypeTypeOptim TypeOptimDepuisEntier(int32_t AValeur) {
  if (AValeur < ttoProfs || AValeur > ttoClasses) HorsLimites(rsCalculateurTypeOptimIncorrect, AValeur);
  return static_cast<TypeTypeOptim>(AValeur);
}

void VerifierCritere(int32_t ACritere) {
  if (ACritere < 1 || ACritere > cNombreCriteresMultiCalcul) HorsLimites(rsCalculateurCritereIncorrect, ACritere);
}

// Received numbers are cut to the byte their member holds.
void LireOctet(const TDictionnaireParametres& AParametres, const Chaine& ANom, uint8_t& AValeur) {
  int32_t valeur = 0;
  if (AParametres.TryGetInteger(ANom, valeur)) AValeur = static_cast<uint8_t>(valeur);
}

void LireOctetSigne(const TDictionnaireParametres& AParametres, const Chaine& ANom, int8_t& AValeur) {
  int32_t valeur = 0;
  if (AParametres.TryGetInteger(ANom, valeur)) AValeur = static_cast<int8_t>(static_cast<uint8_t>(valeur));
}

}  // namespace

// ---------------------------------------------------------------- diagnostics

int64_t TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(const TypeDiagnostics& AEnsemble) {
  int64_t image = 0;
  for (size_t bit = 0; bit < std::size(cDiagnosticsParBit); ++bit)
    if (AEnsemble.Contient(cDiagnosticsParBit[bit])) image |= int64_t(1) << bit;
  return image & cMasque;
}

TypeDiagnostics TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(int64_t AImage) {
  Masquer(AImage);
  TypeDiagnostics ensemble;
  for (size_t bit = 0; bit < std::size(cDiagnosticsParBit); ++bit)
    if (AImage & (int64_t(1) << bit)) ensemble.Inclure(cDiagnosticsParBit[bit]);
  return ensemble;
}

bool TMethodesDiagnosticsANePasAppliquer::EstImageValide(int64_t AImage) { return (AImage & ~cMasque) == 0; }

void TMethodesDiagnosticsANePasAppliquer::Masquer(int64_t& AImage) { AImage &= cMasque; }

// ---------------------------------------------------------------- block

TParametresCalculateur::TParametresCalculateur(TParametresGrille* AGrille) : FGrille(AGrille) { Initialiser(); }

void TParametresCalculateur::Initialiser() {
  TypeParametresSelonPays pays;
  InitialiserParametresSelonPays(pays);
  FOptionsCalcul = pays.OptionsCalculDef;
  // The half-hour criterion is not used by default, whatever the country.
  FOptionsCalcul[static_cast<size_t>(TypeGenreOption::DemiHeureStupide)] = 0;
  FRegrouperAutourDemiPension = pays.RegrouperAutourDemiPensionDef;
  FOptionsCalculQuinzaines = TypeOptionsCalculQuinzaines{};
  FInfosPoids = {FGrille->GetSequencesParJour() * 10, 0, 0, 0};
  FJourneesAIgnorer = TypeJoursSemaine{};
  FRepartitionServicesDP = true;
  FRegroupementRencontres = TypeRegroupementRencontre{rrResponsables};
  FMaxContraintesParRessource = 0;
  FAssouplissements = TypeAssouplissements{};
  FEtalerCoursSurSemaine_Optim = pays.EtalerCoursSurSemaineDef;
  FViolationsActives = false;
  FPrioritesOptimisation = {TypePrioritesOptimisation{0, 1, 2}, TypePrioritesOptimisation{0, 1, 2}};
}

void TParametresCalculateur::ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) {
  switch (AOperation) {
    case cOperationOptionCalcul: {
      const TypeGenreOption genre = GenreOptionDepuisCardinal(AParametres.GetCardinal(u"GR"));
      SetOptionCalcul(genre, AParametres.GetInteger(u"VL"));
      break;
    }
    case cOperationOptionMultiCalcul: {
      const int32_t critere = AParametres.GetInteger(u"CR");
      TypeOptionMultiCalcul option = GetOptionMultiCalcul(critere);
      AParametres.TryGetInteger(u"DB", option.Debut);
      AParametres.TryGetInteger(u"FN", option.Fin);
      AParametres.TryGetInteger(u"PS", option.Pas);
      SetOptionMultiCalcul(critere, option.Debut, option.Fin, option.Pas);
      break;
    }
    case cOperationRegrouperAutourDemiPension:
      SetRegrouperAutourDemiPension(AParametres.GetBoolean(u""));
      break;
    case cOperationOptionsCalculQuinzaines:
      SetOptionsCalculQuinzaines(TMethodesOptionsCalculQuinzaines::CardinalEnEnsemble(AParametres.GetCardinal(u"")));
      break;
    case cOperationInfosPoids: {
      TypeInfosPoids infos = FInfosPoids;
      AParametres.TryGetCardinal(u"MAX", infos.LimiteMax);
      AParametres.TryGetCardinal(u"MAT", infos.LimiteMatin);
      AParametres.TryGetCardinal(u"JR", infos.LimiteJournee);
      AParametres.TryGetCardinal(u"AM", infos.LimiteApMidi);
      SetInfosPoids(infos);
      break;
    }
    case cOperationJourneesAIgnorer:
      SetJourneesAIgnorer(TMethodesJoursSemaine::CardinalEnEnsemble(AParametres.GetCardinal(u"")));
      break;
    case cOperationRepartitionServicesDP:
      SetRepartitionServicesDP(AParametres.GetBoolean(u""));
      break;
    case cOperationRegroupementRencontres:
      SetRegroupementRencontres(TMethodesRegroupementRencontre::CardinalEnEnsemble(AParametres.GetCardinal(u"")));
      break;
    case cOperationMaxContraintesParRessource:
      SetMaxContraintesParRessource(AParametres.GetCardinal(u""));
      break;
    case cOperationIndispANePasAppliquer:
      SetIndispANePasAppliquer(TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(AParametres.GetInt64(u"")));
      break;
    case cOperationAssouplissement: {
      const TypeGenreAssouplissement genre = GenreAssouplissementDepuisCardinal(AParametres.GetCardinal(u"GR"));
      TypeAssouplissement assouplissement = GetAssouplissement(genre);
      AParametres.TryGetBoolean(u"AC", assouplissement.Actif);
      LireOctet(AParametres, u"NB", assouplissement.NbViolations);
      LireOctetSigne(AParametres, u"S1", assouplissement.Seuil1);
      LireOctetSigne(AParametres, u"S2", assouplissement.Seuil2);
      SetAssouplissement(genre, assouplissement);
      break;
    }
    case cOperationViolationsActives:
      SetViolationsActives(AParametres.GetBoolean(u""));
      break;
    case cOperationEtalerCoursSurSemaine_Optim:
      SetEtalerCoursSurSemaine_Optim(AParametres.GetBoolean(u""));
      break;
    case cOperationAutoriserDepassementSeuils:
      SetAutoriserDepassementSeuils(AParametres.GetBoolean(u""));
      break;
    case cOperationPrioritesOptimisation: {
      const TypeTypeOptim genre = TypeOptimDepuisEntier(AParametres.GetInteger(u"GO"));
      TypePrioritesOptimisation priorites = GetPrioritesOptimisation(genre);
      LireOctet(AParametres, u"P1", priorites.P1);
      LireOctet(AParametres, u"P2", priorites.P2);
      LireOctet(AParametres, u"P3", priorites.P3);
      SetPrioritesOptimisation(genre, priorites);
      break;
    }
    default:
      // An operation of a newer program: nothing to do here.
      break;
  }
}

int32_t TParametresCalculateur::GetOptionCalcul(TypeGenreOption AGenre) const {
  return FOptionsCalcul[static_cast<size_t>(GenreOptionDepuisCardinal(static_cast<uint32_t>(AGenre)))];
}

void TParametresCalculateur::SetOptionCalcul(TypeGenreOption AGenre, int32_t AValeur) {
  int32_t& poids = FOptionsCalcul[static_cast<size_t>(GenreOptionDepuisCardinal(static_cast<uint32_t>(AGenre)))];
  if (poids == AValeur) return;
  AvantModification();
  poids = AValeur;
  TTableauParametres valeurs;
  int32_t nombre = 0;
  AjouterParametre(valeurs, CreerParametreCardinal(static_cast<uint32_t>(AGenre), u"GR"), nombre);
  AjouterParametre(valeurs, CreerParametreInteger(AValeur, u"VL"), nombre);
  EnregistrerParametres(cOperationOptionCalcul, valeurs, nombre);
}

void TParametresCalculateur::SetOptionsCalcul(const TypeOptions& AOptions) {
  for (size_t i = 0; i < AOptions.size(); ++i) SetOptionCalcul(static_cast<TypeGenreOption>(i), AOptions[i]);
}

const TypeOptionMultiCalcul& TParametresCalculateur::GetOptionMultiCalcul(int32_t ACritere) const {
  VerifierCritere(ACritere);
  return FOptionsMultiCalcul[size_t(ACritere - 1)];
}

void TParametresCalculateur::SetOptionMultiCalcul(int32_t ACritere, int32_t ADebut, int32_t AFin, int32_t APas) {
  VerifierCritere(ACritere);
  TypeOptionMultiCalcul& option = FOptionsMultiCalcul[size_t(ACritere - 1)];
  TTableauParametres valeurs;
  int32_t nombre = 0;
  AjouterParametre(valeurs, CreerParametreInteger(ACritere, u"CR"), nombre);
  if (ADebut != option.Debut) AjouterParametre(valeurs, CreerParametreInteger(ADebut, u"DB"), nombre);
  if (AFin != option.Fin) AjouterParametre(valeurs, CreerParametreInteger(AFin, u"FN"), nombre);
  if (APas != option.Pas) AjouterParametre(valeurs, CreerParametreInteger(APas, u"PS"), nombre);
  // The criterion alone is no change.
  if (nombre == 1) return;
  AvantModification();
  option = {ADebut, AFin, APas};
  EnregistrerParametres(cOperationOptionMultiCalcul, valeurs, nombre);
}

void TParametresCalculateur::SetRegrouperAutourDemiPension(Boolean AValeur) {
  ChangerBooleen(FRegrouperAutourDemiPension, AValeur, cOperationRegrouperAutourDemiPension);
}

void TParametresCalculateur::SetOptionsCalculQuinzaines(const TypeOptionsCalculQuinzaines& AValeur) {
  uint32_t image = TMethodesOptionsCalculQuinzaines::EnsembleEnCardinal(FOptionsCalculQuinzaines);
  const uint32_t nouvelle = TMethodesOptionsCalculQuinzaines::EnsembleEnCardinal(AValeur);
  if (image == nouvelle) return;
  ChangerCardinal(image, nouvelle, cOperationOptionsCalculQuinzaines);
  FOptionsCalculQuinzaines = TMethodesOptionsCalculQuinzaines::CardinalEnEnsemble(nouvelle);
}

void TParametresCalculateur::SetInfosPoids(const TypeInfosPoids& AInfosPoids) {
  TTableauParametres valeurs;
  int32_t nombre = 0;
  if (AInfosPoids.LimiteMax != FInfosPoids.LimiteMax)
    AjouterParametre(valeurs, CreerParametreCardinal(AInfosPoids.LimiteMax, u"MAX"), nombre);
  if (AInfosPoids.LimiteMatin != FInfosPoids.LimiteMatin)
    AjouterParametre(valeurs, CreerParametreCardinal(AInfosPoids.LimiteMatin, u"MAT"), nombre);
  if (AInfosPoids.LimiteJournee != FInfosPoids.LimiteJournee)
    AjouterParametre(valeurs, CreerParametreCardinal(AInfosPoids.LimiteJournee, u"JR"), nombre);
  if (AInfosPoids.LimiteApMidi != FInfosPoids.LimiteApMidi)
    AjouterParametre(valeurs, CreerParametreCardinal(AInfosPoids.LimiteApMidi, u"AM"), nombre);
  if (nombre == 0) return;
  AvantModification();
  FInfosPoids = AInfosPoids;
  EnregistrerParametres(cOperationInfosPoids, valeurs, nombre);
}

void TParametresCalculateur::SetJourneesAIgnorer(const TypeJoursSemaine& AValeur) {
  uint32_t image = TMethodesJoursSemaine::EnsembleEnCardinal(FJourneesAIgnorer);
  const uint32_t nouvelle = TMethodesJoursSemaine::EnsembleEnCardinal(AValeur);
  if (image == nouvelle) return;
  ChangerCardinal(image, nouvelle, cOperationJourneesAIgnorer);
  FJourneesAIgnorer = TMethodesJoursSemaine::CardinalEnEnsemble(nouvelle);
}

void TParametresCalculateur::SetRepartitionServicesDP(Boolean AValeur) {
  ChangerBooleen(FRepartitionServicesDP, AValeur, cOperationRepartitionServicesDP);
}

void TParametresCalculateur::SetRegroupementRencontres(const TypeRegroupementRencontre& AValeur) {
  uint32_t image = TMethodesRegroupementRencontre::EnsembleEnCardinal(FRegroupementRencontres);
  const uint32_t nouvelle = TMethodesRegroupementRencontre::EnsembleEnCardinal(AValeur);
  if (image == nouvelle) return;
  ChangerCardinal(image, nouvelle, cOperationRegroupementRencontres);
  FRegroupementRencontres = TMethodesRegroupementRencontre::CardinalEnEnsemble(nouvelle);
}

void TParametresCalculateur::SetMaxContraintesParRessource(uint32_t AValeur) {
  ChangerCardinal(FMaxContraintesParRessource, AValeur, cOperationMaxContraintesParRessource);
}

void TParametresCalculateur::SetIndispANePasAppliquer(const TypeDiagnostics& AValeur) {
  if (AValeur == FIndispANePasAppliquer) return;
  AvantModification();
  FIndispANePasAppliquer = AValeur;
  TTableauParametres valeurs;
  int32_t nombre = 0;
  AjouterParametre(valeurs, CreerParametreInt64(TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(AValeur), u""),
                   nombre);
  EnregistrerParametres(cOperationIndispANePasAppliquer, valeurs, nombre);
}

const TypeAssouplissement& TParametresCalculateur::GetAssouplissement(TypeGenreAssouplissement AGenre) const {
  return FAssouplissements[GenreAssouplissementDepuisCardinal(AGenre)];
}

void TParametresCalculateur::SetAssouplissement(TypeGenreAssouplissement AGenre,
                                                const TypeAssouplissement& AAssouplissement) {
  TypeAssouplissement& actuel = FAssouplissements[GenreAssouplissementDepuisCardinal(AGenre)];
  TTableauParametres valeurs;
  int32_t nombre = 0;
  AjouterParametre(valeurs, CreerParametreCardinal(AGenre, u"GR"), nombre);
  if (bool(AAssouplissement.Actif) != bool(actuel.Actif))
    AjouterParametre(valeurs, CreerParametreBooleen(AAssouplissement.Actif, u"AC"), nombre);
  if (AAssouplissement.NbViolations != actuel.NbViolations)
    AjouterParametre(valeurs, CreerParametreInteger(AAssouplissement.NbViolations, u"NB"), nombre);
  if (AAssouplissement.Seuil1 != actuel.Seuil1)
    AjouterParametre(valeurs, CreerParametreInteger(AAssouplissement.Seuil1, u"S1"), nombre);
  if (AAssouplissement.Seuil2 != actuel.Seuil2)
    AjouterParametre(valeurs, CreerParametreInteger(AAssouplissement.Seuil2, u"S2"), nombre);
  if (nombre == 1) return;
  AvantModification();
  actuel = AAssouplissement;
  EnregistrerParametres(cOperationAssouplissement, valeurs, nombre);
}

void TParametresCalculateur::SetViolationsActives(Boolean AValeur) {
  ChangerBooleen(FViolationsActives, AValeur, cOperationViolationsActives);
}

void TParametresCalculateur::SetEtalerCoursSurSemaine_Optim(Boolean AValeur) {
  ChangerBooleen(FEtalerCoursSurSemaine_Optim, AValeur, cOperationEtalerCoursSurSemaine_Optim);
}

void TParametresCalculateur::SetAutoriserDepassementSeuils(Boolean AValeur) {
  ChangerBooleen(FAutoriserDepassementSeuils, AValeur, cOperationAutoriserDepassementSeuils);
}

const TypePrioritesOptimisation& TParametresCalculateur::GetPrioritesOptimisation(TypeTypeOptim AGenre) const {
  return FPrioritesOptimisation[TypeOptimDepuisEntier(AGenre)];
}

void TParametresCalculateur::SetPrioritesOptimisation(TypeTypeOptim AGenre, const TypePrioritesOptimisation& APriorites) {
  TypePrioritesOptimisation& actuelles = FPrioritesOptimisation[TypeOptimDepuisEntier(AGenre)];
  TTableauParametres valeurs;
  int32_t nombre = 0;
  AjouterParametre(valeurs, CreerParametreInteger(AGenre, u"GO"), nombre);
  if (APriorites.P1 != actuelles.P1) AjouterParametre(valeurs, CreerParametreInteger(APriorites.P1, u"P1"), nombre);
  if (APriorites.P2 != actuelles.P2) AjouterParametre(valeurs, CreerParametreInteger(APriorites.P2, u"P2"), nombre);
  if (APriorites.P3 != actuelles.P3) AjouterParametre(valeurs, CreerParametreInteger(APriorites.P3, u"P3"), nombre);
  if (nombre == 1) return;
  AvantModification();
  actuelles = APriorites;
  EnregistrerParametres(cOperationPrioritesOptimisation, valeurs, nombre);
}

void TParametresCalculateur::SetEtalerCoursSurSemaine_Auto(bool APourProfs, bool /*APourClasses*/) {
  TypeParametresSelonPays pays;
  InitialiserParametresSelonPays(pays);
  const TypeOptionsSecondairesEtalementCours& etalement = pays.OptionsSecondairesEtalementCours;
  if (APourProfs == bool(etalement.EtatCoche)) {
    SetOptionCalcul(TypeGenreOption::Regroupement, etalement.Regroupement);
    SetOptionCalcul(TypeGenreOption::JourneeLibre, etalement.JourneeLibre);
  } else {
    SetOptionCalcul(TypeGenreOption::Regroupement,
                    pays.OptionsCalculDef[static_cast<size_t>(TypeGenreOption::Regroupement)]);
    SetOptionCalcul(TypeGenreOption::JourneeLibre,
                    pays.OptionsCalculDef[static_cast<size_t>(TypeGenreOption::JourneeLibre)]);
  }
}
