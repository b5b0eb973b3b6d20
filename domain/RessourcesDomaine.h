#pragma once
// The texts of the domain layer's people and memberships: the words of the
// display strings, the labels of the letters to families, the default
// country, and the journal of the rows deleted after a load. Keys
// "domaine.<Name>".
#include "platform/Ressources.h"

// ---- Display strings
extern const TResourceString rsDomaineEt;  // before the last child named
extern const TResourceString rsDomaineIdentifiantDeConnexion;
extern const TResourceString rsDomaineMotDePasse;
extern const TResourceString rsDomaineIdentifiantVIRAMEL;
// The country new contact details get.
extern const TResourceString rsDomainePaysParDefaut;

// ---- Rows deleted after a load
extern const TResourceString rsDomaineSuppressionApresChargement;
extern const TResourceString rsDomaineSuppressionApresChargementRefusee;
// %0:s the table's label, %1:d the row's ident, %2:s the reason.
extern const TResourceString rsDomaineLigneSuppressionApresChargement;
extern const TResourceString rsDomaineJournalResponsable;
extern const TResourceString rsDomaineJournalAppartenance;
extern const TResourceString rsDomaineRaisonResponsableSansEleve;
extern const TResourceString rsDomaineRaisonResponsableDElevesHistoriques;
extern const TResourceString rsDomaineRaisonClasseAbsente;
extern const TResourceString rsDomaineRaisonGroupeProtege;
extern const TResourceString rsDomaineRaisonGroupeAbsent;
extern const TResourceString rsDomaineRaisonEleveAbsent;
extern const TResourceString rsDomaineRaisonDebutApresFin;

// ---- Teaching services changed after a load
extern const TResourceString rsDomaineCreationApresChargement;
extern const TResourceString rsDomaineCreationApresChargementRefusee;
extern const TResourceString rsDomaineJournalService;
extern const TResourceString rsDomaineRaisonPartieSansEleve;
extern const TResourceString rsDomaineRaisonPartieSansServiceDeGroupe;
extern const TResourceString rsDomaineRaisonServiceSansPere;
extern const TResourceString rsDomaineRaisonServiceMatiereManquant;
extern const TResourceString rsDomaineRaisonPartieManquante;

// ---- Teachers and classes
extern const TResourceString rsDomaineProprietaireNonTrouve;
extern const TResourceString rsDomaineSans;

// ---- School exams
extern const TResourceString rsDomaineSerie;
extern const TResourceString rsDomaineOuEtrangere;

// ---- Marks: rows deleted after a load
extern const TResourceString rsDomaineJournalDevoir;
extern const TResourceString rsDomaineJournalLienDevoirService;
extern const TResourceString rsDomaineRaisonDevoirSansService;
extern const TResourceString rsDomaineRaisonLienSansDevoir;
extern const TResourceString rsDomaineRaisonLienSansService;
extern const TResourceString rsDomaineRaisonLienElevesHorsService;
extern const TResourceString rsDomaineBulletinAncienAFPS;
extern const TResourceString rsDomaineRaisonLienRattacheSousService;
