#include "queries/RequetesVisu_Professeur.h"

#include <algorithm>

#include "queries/RequetesVisu_Civilite.h"
#include "queries/RequetesVisu_Coordonnees.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/people/TableTrv_Professeur.h"

MK_DEFINIR_CLASSE(TRequetesVisuProfesseur, TRequetesVisu, nullptr)

using RequetesVisu_Individu::TypePartieAdresse;

namespace {

// A missing teacher has no address: every part is empty.
Chaine ProfesseurPartieAdresse(TXiProfesseur& AProfesseurs, TRequetesVisuCoordonnees& ACoordonnees, uint32_t ANumero,
                               TypePartieAdresse APartie) {
  const TypeProfesseur* professeur = RecordSiExiste(AProfesseurs, ANumero);
  if (professeur == nullptr) return Chaine();
  return RequetesVisu_Individu::PartieAdresse(ACoordonnees, professeur->NumeroCoordonnees, APartie);
}

}  // namespace

TRequetesVisuProfesseur::TRequetesVisuProfesseur(
    TXiProfesseur* AProfesseurs, TXiDiscipline* ADisciplines, TXiGrade* AGrades, TXiMatiere* AMatieres,
    TXiModaliteService* AModalitesService, TXiModaliteAffectation* AModalitesAffectation,
    TRequetesEquipePedagogique* ARequetesEquipePedagogique, TRequetesVisuCoordonnees* ARequetesVisuCoordonnees,
    TRequetesVisuCivilite* ARequetesVisuCivilite,
    TRequetesVisuInspecteurPedagogique* ARequetesVisuInspecteurPedagogique, TRequetesVisuVille* ARequetesVisuVille)
    : FProfesseurs(AProfesseurs),
      FDisciplines(ADisciplines),
      FGrades(AGrades),
      FMatieres(AMatieres),
      FModalitesService(AModalitesService),
      FModalitesAffectation(AModalitesAffectation),
      FRequetesEquipePedagogique(ARequetesEquipePedagogique),
      FRequetesVisuCoordonnees(ARequetesVisuCoordonnees),
      FRequetesVisuCivilite(ARequetesVisuCivilite),
      FRequetesVisuInspecteurPedagogique(ARequetesVisuInspecteurPedagogique),
      FRequetesVisuVille(ARequetesVisuVille) {}

bool TRequetesVisuProfesseur::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TRequetesVisuProfesseur, IRequetesVisuIndividuMessage>(this, AIID, AObj) ||
         TRequetesVisu::ChercherInterface(AIID, AObj);
}

Chaine TRequetesVisuProfesseur::NomSelonMode(const TypeProfesseur& AProfesseur, TypeModeNomEtPrenom AMode) {
  return RequetesVisu_Individu::NomAdulteSelonMode(FRequetesVisuCivilite->CiviliteDeNumero(AProfesseur.NumeroCivilite),
                                                   AProfesseur.Nom, AProfesseur.Prenom, AMode);
}

Chaine TRequetesVisuProfesseur::NomProfesseurDeNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode) {
  const TypeProfesseur* professeur = RecordSiExiste(*FProfesseurs, ANumero);
  return professeur != nullptr ? NomSelonMode(*professeur, AMode) : Chaine();
}

Chaine TRequetesVisuProfesseur::NomProfesseur(uint32_t ANumero) { return NomProfesseurDeNumero(ANumero, MNP_Nom); }

Chaine TRequetesVisuProfesseur::CiviliteProfesseur(uint32_t ANumero) {
  const TypeProfesseur* professeur = RecordSiExiste(*FProfesseurs, ANumero);
  return professeur != nullptr ? FRequetesVisuCivilite->CiviliteDeNumero(professeur->NumeroCivilite) : Chaine();
}

Chaine TRequetesVisuProfesseur::DisciplineProfesseur(uint32_t ANumero) {
  const TypeProfesseur* professeur = RecordSiExiste(*FProfesseurs, ANumero);
  if (professeur == nullptr) return Chaine();
  const TypeDiscipline* discipline = RecordSiExiste(*FDisciplines, professeur->NumeroDiscipline);
  return discipline != nullptr ? discipline->Nom + u"   " + discipline->Libelle : Chaine();
}

void TRequetesVisuProfesseur::ListeNomsProfesseurs(TOpenArray<uint32_t> ANumeros, int32_t ADernier,
                                                   TypeModeNomEtPrenom AMode, const Chaine& ASeparateur, bool ATrier,
                                                   bool AAvecDiscipline, Chaine& ATexte) {
  const int32_t dernier = std::min(ADernier, ANumeros.Length() - 1);
  if (ATrier) {
    // The teachers' name index gives the order in which lists show them.
    TCardinalDynArray tries;
    FProfesseurs->FIndexNomPrenom->FiltrerEtTrierNumeros(
        TOpenArray<uint32_t>(ANumeros.begin(), std::max(dernier + 1, 0)), tries, false);
    ListeNomsProfesseurs(tries, tries.Length() - 1, AMode, ASeparateur, false, AAvecDiscipline, ATexte);
    return;
  }
  Chaine texte;
  for (int32_t i = 0; i <= dernier; ++i) {
    Chaine nom = NomProfesseurDeNumero(ANumeros[i], AMode);
    if (AAvecDiscipline) nom += u" (" + DisciplineProfesseur(ANumeros[i]) + u")";
    texte += i == 0 ? nom : ASeparateur + nom;
  }
  ATexte = RequetesVisu_Individu::Rogner(texte);
}

Chaine TRequetesVisuProfesseur::EmailProfesseur(uint32_t ANumero) {
  const TypeProfesseur* professeur = RecordSiExiste(*FProfesseurs, ANumero);
  return professeur != nullptr ? FRequetesVisuCoordonnees->Email(professeur->NumeroCoordonnees) : Chaine();
}

Chaine TRequetesVisuProfesseur::GetCivilite(uint32_t ANumero) { return CiviliteProfesseur(ANumero); }

Chaine TRequetesVisuProfesseur::GetNom(uint32_t ANumero, TypeModeNomEtPrenom AMode) {
  return NomProfesseurDeNumero(ANumero, AMode);
}

Chaine TRequetesVisuProfesseur::GetAdresse1(uint32_t ANumero) {
  return ProfesseurPartieAdresse(*FProfesseurs, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Adresse1);
}

Chaine TRequetesVisuProfesseur::GetAdresse2(uint32_t ANumero) {
  return ProfesseurPartieAdresse(*FProfesseurs, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Adresse2);
}

Chaine TRequetesVisuProfesseur::GetAdresse3(uint32_t ANumero) {
  return ProfesseurPartieAdresse(*FProfesseurs, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Adresse3);
}

Chaine TRequetesVisuProfesseur::GetAdresse4(uint32_t ANumero) {
  return ProfesseurPartieAdresse(*FProfesseurs, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Adresse4);
}

Chaine TRequetesVisuProfesseur::GetCodePostal(uint32_t ANumero) {
  return ProfesseurPartieAdresse(*FProfesseurs, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::CodePostal);
}

Chaine TRequetesVisuProfesseur::GetVille(uint32_t ANumero) {
  return ProfesseurPartieAdresse(*FProfesseurs, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Ville);
}

Chaine TRequetesVisuProfesseur::GetCodeDepartement(uint32_t ANumero) {
  return ProfesseurPartieAdresse(*FProfesseurs, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::CodeDepartement);
}

Chaine TRequetesVisuProfesseur::GetPays(uint32_t ANumero) {
  return ProfesseurPartieAdresse(*FProfesseurs, *FRequetesVisuCoordonnees, ANumero, TypePartieAdresse::Pays);
}
