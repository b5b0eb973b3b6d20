#pragma once
// TUtilitaireHttpListe: the small lists that the login answer and several
// list and information pages share: the pupils of a class or group for a
// teacher, the e-mail directories (guardians, pupils, teachers, staff),
// civilities, company functions, a tutor's internships, the previous school
// years and the visible groups.
// Created once per published base by the builder list; keeps no state
// between calls and reads rows by copy. Main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "web/ConteneurHttp.h"

class TUtilitaireDivers;
struct TypeParametresHttpConsultation;
struct TypeService;
enum TypeGenreEspace : uint8_t;

class TUtilitaireHttpListe : public TConteneurHttp {
  MK_CLASSE(TUtilitaireHttpListe);

 public:
  // References only: the builder list owns the other builder.
  TUtilitaireHttpListe(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee, TUtilitaireDivers* AUtilitaireDivers);

  // The groups whose Visible flag is set and whose product name is not
  // empty, in the groups' order on that flag.
  void NumerosGroupesVisibles(TypeListeCardinal& AGroupes) const;
  // "Liste" with the pupils of the request's class or group over its
  // official period, filtered for the competence and internship tabs.
  void AjouterListeEleves(const IXMLNode& ANoeudReponse, const IXMLNode& ANoeudParametres,
                          TypeGenreEspace AGenreEspace) const;
  // The e-mails of the guardians of the pupils of the request's class or
  // group, grouped by pupil.
  void AjouterListeEmailsResponsables(const TypeParametresHttpConsultation& AParametres) const;
  // The pupil's node with a ("Ressource", "EMail") pair per guardian who
  // accepts the space's information; nothing when none does.
  void AjouterEmailsResponsablesDEleve(const IXMLNode& APere, uint32_t AEleve, TypeGenreEspace AGenreEspace) const;
  void AjouterListeEmailsEleves(const TypeParametresHttpConsultation& AParametres) const;
  void AjouterEmailEleve(const IXMLNode& APere, uint32_t AEleve) const;
  // The teachers of every subject, or of the request's class or group, each
  // once with his distinct subjects.
  void AjouterListeEmailsProfesseurs(const TypeParametresHttpConsultation& AParametres) const;
  // The teacher's node (made once under APere) with his subject AMatiere;
  // AClasse (0 for a group or none) marks its principal teachers. Nothing
  // when he refuses e-mail, or the information, or is the member himself.
  void AjouterEmailProfesseur(const TypeParametresHttpConsultation& AParametres, const IXMLNode& APere,
                              uint32_t AMatiere, uint32_t AProfesseur, uint32_t AClasse) const;
  // The staff linked to the member pupil's class (parents' space only).
  void AjouterListeEmailsPersonnels(const TypeParametresHttpConsultation& AParametres) const;
  void AjouterCivilites(const IXMLNode& APere) const;
  void AjouterFonctionsEntreprise(const IXMLNode& APere) const;
  // "Stages": the internships that the user tutors for the request's pupil.
  void AjouterStagesDuTuteur(const TypeParametresHttpConsultation& AParametres) const;
  // "ListeAnneesPrecedentes" with the previous school years; false when the
  // base has none (nothing written).
  bool AjouterAnneesPrecedentes(const IXMLNode& APere) const;

  TUtilitaireDivers* UtilitaireDivers() const { return FUtilitaireDivers; }

 private:
  TUtilitaireDivers* FUtilitaireDivers;
};

// What the teachers' and the pupils' e-mail directories share.
namespace VlmUtilitaireHttpListe {

// The subject of a service: its own for a subject service, the parent
// subject of its sub-subject otherwise.
uint32_t MatiereDeService(TBaseXiVlm* ABaseXiVlm, const TypeService& AService);
// The teacher's "Ressource" node, found among APere's children or made, with
// "EMail" and (a principal teacher of AClasse) "EstPrincipal", then his
// subject AMatiere under it once. Nothing when his contact details refuse
// e-mail, or he does not accept the information: the parents'
// (AFormeParent), else the general one, the member AMembre himself being
// left out.
void AjouterNoeudEmailProfesseur(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee, const IXMLNode& APere,
                                 uint32_t AMatiere, uint32_t AProfesseur, uint32_t AClasse, bool AFormeParent,
                                 uint32_t AMembre);
// The node above for every teacher of every readable course of ACours, with
// the course's subject.
void AjouterEmailsProfesseursDeCours(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee, const IXMLNode& APere,
                                     const TypeEnsembleCardinal& ACours, uint32_t AClasse, bool AFormeParent,
                                     uint32_t AMembre);

// "Stages" under ANoeud, one "Stage" per internship, labelled by its
// session (numbered " (2)", " (3)"... when a label repeats) with its
// periods.
void AjouterListeStages(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee, const IXMLNode& ANoeud,
                        const TypeListeCardinal& AStages);

}  // namespace VlmUtilitaireHttpListe
