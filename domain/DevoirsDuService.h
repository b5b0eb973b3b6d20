#pragma once
// The tests (assignments) of a teaching service reached through their
// service links: walks and counts over the current service, its sub-subject
// services and the services attached to it, with the teacher, period and
// closure filters, and the repair of the links after a base is read or a
// grade book imported. Routines of the sub-subject service unit. Main thread
// only: the set of tests already visited is program-wide and shared by the
// nested walks.
#include <cstdint>

#include "domain/VlmOutilsBase.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"

class TBaseXiTrv;

namespace ServiceTrv_SousMatiere {

// Visits the tests of the current service, each made current in the tests'
// cursor: with AAvecSousServices also those of its sub-subject services,
// with AAvecRattaches those of the services attached to it; a group service
// walks its class parts. AProfesseurs (empty: any) keeps the services of
// those teachers; AControlePeriode passes over the tests the selection does
// not retain for the service's class; AControleCloture those of a period
// whose marks are closed for that class; ASansDoublon visits a test reached
// several times once. True when the visitor stopped the walk.
bool ParcourirDevoirsDuService(const TypeFonctionParcours& AVisiteur, bool AAvecSousServices,
                               const TypeEnsembleCardinal& AProfesseurs, bool AControlePeriode,
                               bool AControleCloture, bool ASansDoublon, bool AAvecRattaches);
bool ParcourirDevoirsDuServiceFiltres(const TypeFonctionParcours& AVisiteur, bool AAvecSousServices,
                                      const TypeListeCardinal& AProfesseurs, bool AControlePeriode,
                                      bool AControleCloture, bool ASansDoublon, bool AAvecRattaches);
// The tests of the current service that the selection retains (without
// class reference); with AParametre for that class reference; and those the
// selection retains for the service's class.
int32_t NbDevoirsDuService(bool AAvecSousServices, bool AAvecRattaches);
int32_t NbDevoirsDuServiceSelon(bool AAvecSousServices, bool AAvecRattaches, const TypeEnsembleCardinal& AProfesseurs,
                                uint32_t AParametre);
int32_t NbDevoirsDuServiceDansPeriode(bool AAvecSousServices, bool AAvecRattaches,
                                      const TypeEnsembleCardinal& AProfesseurs);
// The current service's teacher (for a subject service its co-teacher too,
// for a sub-subject service its parent's teacher and co-teacher) is one of
// AProfesseurs.
bool EstDeProfesseurs(const TypeEnsembleCardinal& AProfesseurs);
// One link of the current test points at an existing service.
bool DevoirAvecService();
// The test has links, and the principal and secondary period of each is
// the period or none.
bool DevoirDansPeriode(uint32_t ANumeroDevoir, uint32_t ANumeroPeriode);
// Every test-service link in main-index order, current during the call.
bool ParcourirRelationsDevoirService(const TypeFonctionParcours& AVisiteur);
// Deletes the links without test or without service, and those whose
// service another test's pupils do not follow (the test is otherwise given
// the link's service); each deletion is journaled with the link's ident.
// The number of links deleted.
int32_t ReparerRelationsDevoirService();

// The program-wide conversion flag: set while a base's data are converted
// (a grade book imported from an older version); read by the conversions.
bool& ConversionProgrammeEnCours();
// For the link ALien of test D and service S of ABase: True when a
// sub-subject service (or child) of S is already linked to D; otherwise a
// sub-subject of S's subject, a sub-subject service of S on it (coefficient
// 1.00, S's teacher) and a link of D to it with the link's periods are
// created through ABase's services: True, or False when a call raised.
bool RattacherDevoirASousService(TBaseXiTrv* ABase, uint32_t ALien);
// Every link to a subject service that has sub-subject services for the
// link's principal period is moved onto a sub-subject service (the link to
// the subject service is deleted and journaled). The selection is left as
// it was found.
void RattacherDevoirsAuxSousServices();
// The repair of the links, then, while the program converts (or, after a
// load, while the base's data are being converted), the move of the links
// onto sub-subject services.
void ConvertirDevoirsApresImport();
void ConvertirDevoirsApresChargement();

}  // namespace ServiceTrv_SousMatiere
