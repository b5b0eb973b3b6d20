#pragma once
// A whole test base with the display queries of people, addresses and
// companies over it, and helpers that make civilities, towns, addresses and
// people.
#include <cstdint>
#include <memory>

#include "base/tests/BaseXiTrvEssai.h"
#include "queries/RequetesVisu_Civilite.h"
#include "queries/RequetesVisu_Coordonnees.h"
#include "queries/RequetesVisu_DomaineProfessionnel.h"
#include "queries/RequetesVisu_Entreprise.h"
#include "queries/RequetesVisu_InspecteurPedagogique.h"
#include "queries/RequetesVisu_Metier.h"
#include "queries/RequetesVisu_Pays.h"
#include "queries/RequetesVisu_Personnel.h"
#include "queries/RequetesVisu_Professeur.h"
#include "queries/RequetesVisu_Responsable.h"
#include "queries/RequetesVisu_SiegeSocial.h"
#include "queries/RequetesVisu_Ville.h"
#include "queries/Requetes_Coordonnees.h"

class TVisuEssai {
 public:
  TVisuEssai();
  ~TVisuEssai();

  uint32_t Civilite(const char16_t* ANom);
  uint32_t Departement(const char16_t* ACode);
  uint32_t Ville(const char16_t* ALibelle, uint32_t ADepartement = 0);
  uint32_t Pays(const char16_t* ANom);
  // An address of two lines in the town and the country.
  uint32_t Adresse(const char16_t* AAdresse1, const char16_t* ACodePostal, uint32_t AVille, uint32_t APays = 0);

  std::unique_ptr<TBaseXiTrvEssai> Base;
  std::unique_ptr<TRequetesCoordonnees> Coordonnees;
  std::unique_ptr<TRequetesVisuCivilite> VisuCivilite;
  std::unique_ptr<TRequetesVisuPays> VisuPays;
  std::unique_ptr<TRequetesVisuVille> VisuVille;
  std::unique_ptr<TRequetesVisuCoordonnees> VisuCoordonnees;
  std::unique_ptr<TRequetesVisuInspecteurPedagogique> VisuInspecteurs;
  std::unique_ptr<TRequetesVisuPersonnel> VisuPersonnels;
  std::unique_ptr<TRequetesVisuProfesseur> VisuProfesseurs;
  std::unique_ptr<TRequetesVisuResponsable> VisuResponsables;
  std::unique_ptr<TRequetesVisuDomaineProfessionnel> VisuDomaines;
  std::unique_ptr<TRequetesVisuMetier> VisuMetiers;
  std::unique_ptr<TRequetesVisuSiegeSocial> VisuSiegesSociaux;
  std::unique_ptr<TRequetesVisuEntreprise> VisuEntreprises;
};
