#pragma once
// The small page requests with which the browser fills its selectors and
// short lists:
//  - "ListeEleves", "ListeMatieres", "ListeServices", "ListeMois": handed
//    whole to the list builders (pupils of a class or group, subjects of a
//    teacher's class or group, the services of a class or group, the date
//    spans of the lesson-book pages);
//  - "ListeEmails": the e-mail directories each space may open;
//  - "ListeNiveaux": the levels, after a "Choix du niveau" entry;
//  - "PageListeOrientations": one step of the orientation choice tree
//    (a level's orientations, an orientation's specialities, a speciality's
//    options, the establishments offering the choice);
//  - "ListeAprrecioations" (spelled so on the wire): the general
//    appreciation kinds a class's report card shows for a period, in three
//    groups;
//  - "PageDispenses": the exemptions of a date range for the school-life
//    staff.
// None raises an error of its own: rows that cannot be read are left out.
// Created once per published base by the request registry; no state.
// Main thread only.
#include <cstdint>

#include "web/RequeteHttpConsultation.h"

class TRequeteHttpListeEleves : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpListeEleves);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;
  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};

class TRequeteHttpListeMatieres : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpListeMatieres);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;
  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};

class TRequeteHttpListeServices : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpListeServices);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;
  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};

class TRequeteHttpListeMois : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpListeMois);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;
  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};

class TRequeteHttpListeEmails : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpListeEmails);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;
  // "UrlEmail" (the main establishment's name), then the directory that the
  // space and the "OngletEmail" / "Ressource" genres select.
  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};

class TRequeteHttpListeNiveaux : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpListeNiveaux);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;
  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};

class TRequeteHttpListeOrientations : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpListeOrientations);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;
  // One "ListeRessources" for the "Ressource" given: a level (6), an
  // orientation (7), a speciality (8) or a speciality's option row (9).
  void Traiter(TypeParametresHttpConsultation& AParametres) override;

 private:
  // The establishment's node with its department, town and first modern
  // languages; raises the missing-article exception for a language
  // relation whose language is gone.
  void AjouterEtablissement(const IXMLNode& AListe, uint32_t AEtablissement) const;
};

class TRequeteHttpListeAppreciations : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpListeAppreciations);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;
  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};

class TRequeteHttpDispenses : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpDispenses);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;
  // The exemptions meeting ["DateDebut", "DateFin"], in number order; none
  // for a staff member without the right to consult them.
  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};
