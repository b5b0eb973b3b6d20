#include "queries/RequetesVisu_ProfesseurHistorique.h"

#include "queries/RequetesVisu_Civilite.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"

MK_DEFINIR_CLASSE(TRequetesVisuProfesseurHistorique, TRequetesVisu, nullptr)

TRequetesVisuProfesseurHistorique::TRequetesVisuProfesseurHistorique(TXiProfesseurHistorique* AProfesseursHistorique,
                                                                     TRequetesVisuCivilite* ARequetesVisuCivilite)
    : FProfesseursHistorique(AProfesseursHistorique), FRequetesVisuCivilite(ARequetesVisuCivilite) {}

Chaine TRequetesVisuProfesseurHistorique::NomSelonMode(const TypeProfesseurHistorique& AProfesseur,
                                                       TypeModeNomEtPrenom AMode) {
  return RequetesVisu_Individu::NomAdulteSelonMode(FRequetesVisuCivilite->CiviliteDeNumero(AProfesseur.NumeroCivilite),
                                                   AProfesseur.Nom, AProfesseur.Prenom, AMode);
}

Chaine TRequetesVisuProfesseurHistorique::NomProfesseurHistoriqueDeNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode) {
  const TypeProfesseurHistorique* professeur = RecordSiExiste(*FProfesseursHistorique, ANumero);
  return professeur != nullptr ? NomSelonMode(*professeur, AMode) : Chaine();
}
