#pragma once
// TUtilitaireHttpListeDEleve: what the pages list about one pupil: his class
// and groups, his competence pillars, the e-mail directory of his teachers
// and his internships.
// Created once per published base by the builder list; keeps no state
// between calls and reads rows by copy. Main thread only.
#include <cstdint>

#include "platform/DocumentXml.h"
#include "web/ConteneurHttp.h"

class TUtilitaireDivers;
struct TypeParametresHttpConsultation;
enum TypeGenreOngletInternet : uint8_t;

class TUtilitaireHttpListeDEleve : public TConteneurHttp {
  MK_CLASSE(TUtilitaireHttpListeDEleve);

 public:
  // References only: the builder list owns the other builder.
  TUtilitaireHttpListeDEleve(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee, TUtilitaireDivers* AUtilitaireDivers);

  // "Classe": the pupil's last class of the year; a "Groupe" per group of
  // his over the year.
  void AjouterClasseEtGroupes(uint32_t AEleve, const IXMLNode& APere) const;
  // A "Pilier" per pillar (and service) of the pupil with its levels, under
  // an "Onglet" G = AOnglet when a tab is given (0 for none); true when the
  // pupil has at least one pillar.
  bool AjouterPiliers(uint32_t AEleve, const IXMLNode& APere, TypeGenreOngletInternet AOnglet) const;
  // The teachers of the member pupil who accept the parents' information.
  void AjouterListeEmailsProfesseurs(const TypeParametresHttpConsultation& AParametres) const;
  // "Stages": every internship of the request's pupil.
  void AjouterStages(const IXMLNode& ANoeudReponse, const IXMLNode& ANoeudParametres) const;

 private:
  // The teacher's node (made once under APere) with his subject; nothing
  // when he refuses e-mail or the parents' information.
  void AjouterEmailProfesseur(const IXMLNode& APere, uint32_t AMatiere, uint32_t AProfesseur, uint32_t AClasse) const;

  TUtilitaireDivers* FUtilitaireDivers;
};
