#pragma once
// The option records of the products: developer and diagnostic switches,
// each record with its compiled-in defaults (c...Defaut) and its program-wide
// instance (G...), which starts as a copy of the defaults and is then
// overwritten by the option file its wrapper loads. The type information of
// each record declares its options name and the description of each option.
// Main thread only.
#include <cstdint>

#include "platform/Boolean.h"
#include "platform/Texte.h"
#include "platform/TypeInfo.h"

enum TypeOptionHttpFenetreDebug : uint8_t {
  HttpFenetreDebug_Inaccessible,
  HttpFenetreDebug_AccessibleLimite,
  HttpFenetreDebug_Accessible,
};
MK_TYPEINFO_ENUMERATION(TypeOptionHttpFenetreDebug, u"HttpFenetreDebug_Inaccessible",
                        u"HttpFenetreDebug_AccessibleLimite", u"HttpFenetreDebug_Accessible");

struct TypeOptionsCommunProduits_demandeexportsts {
  Boolean urltestactive;
  Chaine urltest;
};
struct TypeOptionsCommunProduits_demandeexportent {
  Boolean urltestactive;
  Chaine urltest;
};
struct TypeOptionsCommunProduits_majautoserviceweb {
  Boolean actif;
  Boolean testserveurmaj;
  Boolean urltestactive;
  Chaine urltest;
  uint32_t timersleep;
};
struct TypeOptionsCommunProduits_infosdynserviceweb {
  Boolean urltestactive;
  Chaine urltest;
};
struct TypeOptionsCommunProduits_SMS {
  Boolean Envoyer;
  Boolean UtiliserWinInet;
  Boolean TracerEnvoi;
  Boolean TracerReponse;
  Boolean ModeTest;
  Chaine NomServeurTest;
  int32_t PortServeurTest;
  int32_t VersionGestionnaireSMS;
};
struct TypeOptionsCommunProduits_NotifiantReseau {
  int32_t Seuil;
  int32_t NbNotifications;
};
struct TypeOptionsCommunProduits_serveurhttp {
  Boolean TracesThreadEcoute;
};
struct TypeOptionsCommunProduits_DebugGestionCache {
  Boolean AffichePatience;
};
struct TypeOptionsCommunProduits {
  Boolean debug;
  Boolean autoriser_mdpSPR_vide;
  Boolean tracetachecompactage;
  Boolean autoriser_motdepasseadminvide;
  TypeOptionsCommunProduits_demandeexportsts demandeexportsts;
  TypeOptionsCommunProduits_demandeexportent demandeexportent;
  TypeOptionsCommunProduits_majautoserviceweb majautoserviceweb;
  TypeOptionsCommunProduits_infosdynserviceweb infosdynserviceweb;
  TypeOptionsCommunProduits_SMS SMS;
  Boolean VerifRegistreMenuMorvane;
  TypeOptionsCommunProduits_NotifiantReseau NotifiantReseau;
  TypeOptionsCommunProduits_serveurhttp serveurhttp;
  TypeOptionsCommunProduits_DebugGestionCache DebugGestionCache;
};
extern const TypeOptionsCommunProduits cOptionsCommunProduitsDefaut;
extern TypeOptionsCommunProduits GOptionsCommunProduits;
extern const TTypeInfo& TypeInfo_TypeOptionsCommunProduits;

struct TypeOptionsCommunProduitsFichiersInternet_Offuscateur {
  Boolean ActiverOffuscateurJs;
  Boolean ActiverOffuscateurCss;
  Boolean ActiverTrace;
  Boolean SupprimerCommentaires;
  Boolean SupprimerCaracteresInutile;
  Boolean SupprimerAssert;
  Boolean SupprimerZonesDebug;
  int32_t MaxCaracteresLigne;
};
struct TypeOptionsCommunProduitsFichiersInternet {
  Boolean ActiverRegroupement;
  Boolean ActiverLectureRessource;
  Boolean InclureFichiersDebug;
  TypeOptionsCommunProduitsFichiersInternet_Offuscateur Offuscateur;
};
extern const TypeOptionsCommunProduitsFichiersInternet cOptionsCommunProduitsFichiersInternetDefaut;
extern TypeOptionsCommunProduitsFichiersInternet GOptionsCommunProduitsFichiersInternet;
extern const TTypeInfo& TypeInfo_TypeOptionsCommunProduitsFichiersInternet;

struct TypeOptionsCommunProduitsServeurHttp {
  int32_t TempsExpirationSessionEnSecondes;
  Boolean ServeurHttpEstClientCas;
  Boolean ActiverGenerationCertificat;
  Boolean PermettreUsurpationUrlClientCas;
  // A CAS server reached in clear: its answers could be forged on the way.
  Boolean AutoriserServeurCasHttp;
  // The PEM file of the authorities the CAS server's certificate must chain
  // to; empty: the system's.
  Chaine AutoritesServeurCas;
};
extern const TypeOptionsCommunProduitsServeurHttp cOptionsCommunProduitsServeurHttpDefaut;
extern TypeOptionsCommunProduitsServeurHttp GOptionsCommunProduitsServeurHttp;
extern const TTypeInfo& TypeInfo_TypeOptionsCommunProduitsServeurHttp;

struct TypeOptionsApplicationImpression_Parametres {
  Boolean InfosLecture;
  Boolean Reinitialisation;
};
struct TypeOptionsApplicationImpression {
  Boolean TraceCadre;
  Boolean ExportICal;
  Boolean AvecLoginMDP;
  TypeOptionsApplicationImpression_Parametres Parametres;
};
extern const TypeOptionsApplicationImpression cOptionsApplicationImpressionDefaut;
extern TypeOptionsApplicationImpression GOptionsApplicationImpression;
extern const TTypeInfo& TypeInfo_TypeOptionsApplicationImpression;

struct TypeOptionsApplicationServeurHttp {
  Boolean ActiverRecuperationInfosConnexion;
  Boolean Debug;
  TypeOptionHttpFenetreDebug FenetreDebug;
  Boolean AfficherClesTraductions;
  Boolean TestServeurHTTP_Enregistrement;
  Boolean ChiffrementNumeroRessource;
  Boolean ChiffrementURL;
};
extern const TypeOptionsApplicationServeurHttp cOptionsApplicationServeurHttpDefaut;
extern TypeOptionsApplicationServeurHttp GOptionsApplicationServeurHttp;
extern const TTypeInfo& TypeInfo_TypeOptionsApplicationServeurHttp;

struct TypeOptionsApplication_VerificationSynchroRequete {
  Boolean actif;
};
struct TypeOptionsApplication {
  Boolean debug;
  TypeOptionsApplication_VerificationSynchroRequete VerificationSynchroRequete;
  Boolean AdmissionPostBac;
  Boolean ExportLPC;
  Boolean ImportGIBIIViaLPC;
  // Carried for the product's other programs; not an option of the file.
  Boolean CandidateRelease;
  Boolean IdentDevoirDansCommentaire;
  Boolean AfficherCoutSMS;
  Boolean TestHebergement;
  int32_t TaillePaquetPourHebergement;
  Boolean ToujoursCahierTexte;
  Boolean ImportGIBII;
  Boolean EditerAvecTinyMCE;
  Boolean ProgressionSansSousDossier;
  Boolean AutoriseAccesAuxProgressions;
  Boolean ActiverLaGestionDesTAFsDansLesProgressions;
  Boolean AutoriseAffectationElementsProgressionAuxCours;
  Boolean ActiverRemplissageProgressionsDepuisCahierDeTextes;
  Boolean ParametreCommentaireOrientation;
  Boolean AutorisationsPersonnelsAgenda;
  Boolean ExportNotaNet;
  Boolean SaisiePersonnelsActualites;
  Boolean TracePublipostage;
  Boolean ExportInfoEleveEnClaire;
  Boolean ModifierModaliteDElection;
  Boolean AdmissionPostBac_3emeEtape;
};
extern const TypeOptionsApplication cOptionsApplicationDefaut;
extern TypeOptionsApplication GOptionsApplication;
extern const TTypeInfo& TypeInfo_TypeOptionsApplication;

struct TypeOptionsTarvik_sauvegardeserveur {
  Boolean changementinterdit;
  Boolean enminutes;
};
struct TypeOptionsTarvik {
  Boolean debug;
  TypeOptionsTarvik_sauvegardeserveur sauvegardeserveur;
  Boolean EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences;
};
extern const TypeOptionsTarvik cOptionsTarvikDefaut;
extern TypeOptionsTarvik GOptionsTarvik;
extern const TTypeInfo& TypeInfo_TypeOptionsTarvik;
