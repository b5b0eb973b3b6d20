#pragma once
// TUtilitaireListeDeProfesseur: for a teacher (or a staff member of the
// establishment space working on teachers' lists), the classes and groups
// that each tab of the teacher's space offers, and from them the tabs he may
// open: a tab with nothing to show is not offered. Also the subject list of
// a class or group and the pupils of a class by class.
// Created once per published base by the builder list; keeps no state
// between calls (the domain layer's current teacher is reset after use).
// Main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "platform/DateHeure.h"
#include "platform/DocumentXml.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "web/ConteneurHttp.h"

class TUtilitaireHttpListe;
class TUtilitaireHttpListePeriodesNotation;
enum TypeGenreEspace : uint8_t;
enum TypeHttpRessource : uint8_t;

class TUtilitaireListeDeProfesseur : public TConteneurHttp {
  MK_CLASSE(TUtilitaireListeDeProfesseur);

 public:
  // References only: the builder list owns the other builders.
  TUtilitaireListeDeProfesseur(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee, TUtilitaireHttpListe* AUtilitaireListe,
                               TUtilitaireHttpListePeriodesNotation* AUtilitairePeriodes);

  // The lists of every tab of the teacher under ANoeud; AOnglets receives
  // the tabs he may open.
  void AjouterListesDuProfesseur(uint32_t AProfesseur, const IXMLNode& ANoeud, TypeGenresOngletInternet& AOnglets,
                                 TypeGenreEspace AGenreEspace) const;
  // The classes and groups of one tab (restricted to AService's class or
  // group and to APilier's classes when given, 0 for none); true when one
  // was written.
  bool AjouterListeDOnglet(uint32_t AProfesseur, TypeGenreOngletInternet AOnglet, TypeGenreEspace AGenreEspace,
                           const IXMLNode& ANoeud, uint32_t AService, uint32_t APilier) const;
  // The pillars the teacher may enter for tab 45 or 70, each with its
  // classes and groups; true when one remains.
  bool AjouterPiliers(uint32_t AProfesseur, const IXMLNode& ANoeud, TypeGenreOngletInternet AOnglet) const;
  // "ListeMatieres": the subjects of the courses of the request's class or
  // group that the teacher may see.
  void AjouterListeMatieres(const IXMLNode& ANoeudReponse, const IXMLNode& ANoeudParametres,
                            TypeGenreEspace AGenreEspace, uint32_t AProfesseur) const;
  // The pupils of the class (AGenre 1) or group (2) on ADate, under a
  // "Classe" node of their own class on that date.
  void AjouterElevesParClasse(const IXMLNode& ANoeud, uint32_t AClasseOuGroupe, int32_t AGenre, TDateTime ADate) const;
  // The groups of the teacher's services; with AAvecGroupesDeClasses, also
  // the groups of the services of his classes' groups.
  void NumerosGroupesDuProfesseur(uint32_t AProfesseur, bool AAvecGroupesDeClasses,
                                  TypeEnsembleCardinal& AGroupes) const;
  // The class (AGenre HttpRessource_Classe) or group (HttpRessource_Groupe)
  // is one the user works on: in the teachers' spaces a class or group of
  // his services, as his lists offer them; in the establishment's space one
  // he is linked to (a group through its pupils' classes); in no other
  // space any.
  bool EstRessourceDeLUtilisateur(TypeGenreEspace AGenreEspace, uint32_t AUtilisateur, uint32_t ARessource,
                                  TypeHttpRessource AGenre) const;

 private:
  bool AjouterClassesDOnglet(uint32_t AProfesseur, TypeGenreOngletInternet AOnglet, const IXMLNode& AConteneur,
                             uint32_t AService, uint32_t APilier) const;
  bool AjouterGroupesDOnglet(uint32_t AProfesseur, TypeGenreOngletInternet AOnglet, const IXMLNode& AConteneur,
                             uint32_t AService, uint32_t APilier) const;
  void AjouterDisciplinesBrevet(uint32_t AProfesseur, uint32_t AClasse, const IXMLNode& ANoeudClasse) const;

  TUtilitaireHttpListe* FUtilitaireListe;
  TUtilitaireHttpListePeriodesNotation* FUtilitairePeriodes;
};
