#include "foundation/RessourcesFondation.h"

const TResourceString rsInterfaceNonSupportee{"fondation.InterfaceNonSupportee",
                                              u"Interface non supportée"};
const TResourceString rsTailleTamponInvalide{"fondation.TailleTamponInvalide",
                                             u"Taille de tampon invalide : %d"};
const TResourceString rsTamponAbsent{"fondation.TamponAbsent", u"Aucun tampon pour %d octets"};
const TResourceString rsTypeArrondiInconnu{"fondation.TypeArrondiInconnu", u"Type d'arrondi inconnu : %d"};
const TResourceString rsResultatHorsLimites{"fondation.ResultatHorsLimites",
                                            u"Le résultat %s est hors des limites d'un entier 32 bits"};

const TResourceString rsDomaineDu{"fondation.DomaineDu", u"du"};
const TResourceString rsDomaineLe{"fondation.DomaineLe", u"le"};
const TResourceString rsDomaineAu{"fondation.DomaineAu", u"au"};
const TResourceString rsDomaineEntreLe{"fondation.DomaineEntreLe", u"entre le"};
const TResourceString rsDomaineEtLe{"fondation.DomaineEtLe", u"et le"};
const TResourceString rsDomaineSemaine{"fondation.DomaineSemaine", u"semaine"};
const TResourceString rsJourSemaineIncorrect{"fondation.JourSemaineIncorrect",
                                             u"Numéro de jour de la semaine incorrect \"%d\"."};
const TResourceString rsNumeroMoisIncorrect{"fondation.NumeroMoisIncorrect", u"Numéro de mois incorrect \"%d\"."};
const TResourceString rsFormatDureeNegative_S{"fondation.FormatDureeNegative_S", u"- %s"};
const TResourceString rsCaractereInattendu_SS{"fondation.CaractereInattendu_SS",
                                              u"Caractère inattendu \"%0:s\" après \"%1:s\"."};
const TResourceString rsNombreDeMinutesIncorrect_D{"fondation.NombreDeMinutesIncorrect_D",
                                                   u"Nombre de minutes incorrect \"%d\"."};
const TResourceString rsNombreDeSecondesIncorrect_D{"fondation.NombreDeSecondesIncorrect_D",
                                                    u"Nombre de secondes incorrect \"%d\"."};
const TResourceString rsErreurChaineEnDuree_S{"fondation.ErreurChaineEnDuree_S",
                                              u"Impossible de convertir en durée la chaîne \"%s\"."};
const TResourceString rsUniteInconnue_SS{"fondation.UniteInconnue_SS",
                                         u"Séparateur horaire inconnu \"%0:s\" au lieu de \"%1:s\"."};
const TResourceString rsUniteInconnue_SSS{"fondation.UniteInconnue_SSS",
                                          u"Unité inconnue \"%0:s\", les unités connues sont \"%1:s\" et \"%2:s\"."};
const TResourceString rsUniteInconnue_SSSS{
    "fondation.UniteInconnue_SSSS",
    u"Unité inconnue \"%0:s\", les unités connues sont \"%1:s\", \"%2:s\" et \"%3:s\"."};
const TResourceString rsFormatNombreDecimalDHeures{"fondation.FormatNombreDecimalDHeures", u"0.00"};
const TResourceString rsModeAffichageDureeInconnu_D{"fondation.ModeAffichageDureeInconnu_D",
                                                    u"Mode d'affichage des durées inconnu \"%d\"."};
const TResourceString rsPlacesParHeureIncorrect{"fondation.PlacesParHeureIncorrect",
                                                u"Nombre de places par heure incorrect \"%d\"."};
const TResourceString rsNombreMinutesNegatif{"fondation.NombreMinutesNegatif", u"Nombre de minutes négatif \"%d\"."};
const TResourceString rsValeurHorsLimites{"fondation.ValeurHorsLimites", u"Valeur hors limites \"%s\"."};
const TResourceString rsTailleElementInvalide{"fondation.TailleElementInvalide",
                                              u"Taille d'élément invalide pour un allocateur par bloc"};
const TResourceString rsNombreElementsBlocInvalide{"fondation.NombreElementsBlocInvalide",
                                                   u"Nombre d'éléments du premier bloc invalide"};
const TResourceString rsElementNulRestitue{"fondation.ElementNulRestitue",
                                           u"Élément nul rendu à l'allocateur"};
const TResourceString rsElementNonAlloue{"fondation.ElementNonAlloue",
                                         u"Élément non alloué par cet allocateur ou déjà rendu"};
const TResourceString rsAgrandissementElementImpossible{
    "fondation.AgrandissementElementImpossible",
    u"Les éléments d'un allocateur ne peuvent plus grandir une fois un bloc alloué"};
const TResourceString rsFournisseurCryptoNonCharge{"fondation.FournisseurCryptoNonCharge",
                                                   u"Le fournisseur cryptographique \"%s\" n'a pas pu être chargé."};
const TResourceString rsEchecHachage{"fondation.EchecHachage",
                                     u"Échec de l'opération de hachage (0x%0:.8x) : %1:s"};
const TResourceString rsTailleHachageInattendue{"fondation.TailleHachageInattendue",
                                                u"La valeur de hachage n'a pas la taille attendue"};
const TResourceString rsEchecChiffrement{"fondation.EchecChiffrement", u"Échec de l'opération de chiffrement"};
const TResourceString rsEchecChiffrementCode{"fondation.EchecChiffrementCode",
                                             u"Échec de l'opération de chiffrement (0x%0:.8x) : %1:s"};
const TResourceString rsValeurHexadecimaleIncorrecte{"fondation.ValeurHexadecimaleIncorrecte",
                                                     u"Valeur héxadécimale incorrecte"};
const TResourceString rsAbonnementSansMethode{"fondation.AbonnementSansMethode",
                                              u"Abonnement d'une méthode non assignée"};
const TResourceString rsEncodageAbsent{"fondation.EncodageAbsent", u"Aucun encodage n'est donné"};
const TResourceString rsComparaisonNonAssignee{"fondation.ComparaisonNonAssignee",
                                               u"Aucune méthode de comparaison pour le tri"};
const TResourceString rsTraceDesactivee{"fondation.TraceDesactivee", u"Trace désactivée."};
const TResourceString rsTraceActivee{"fondation.TraceActivee", u"Trace activée (%d)."};
const TResourceString rsMetaInfosIncompletes{
    "fondation.MetaInfosIncompletes", u"Les méta-informations de nom \"%s\" sont incomplètes ou manquantes."};
const TResourceString rsNeSaitPasEcrire{"fondation.NeSaitPasEcrire",
                                        u"%s.Write () ne sait pas écrire une donnée de type %s"};
const TResourceString rsNeSaitPasLire{"fondation.NeSaitPasLire", u"%s.Read () ne sait pas lire une donnée de type %s"};
const TResourceString rsTableauSansTypeInfo{
    "fondation.TableauSansTypeInfo",
    u"Les éléments d'un tableau de type %s n'ont pas d'informations de type à l'exécution"};
const TResourceString rsEcritureAncienFormat{"fondation.EcritureAncienFormat",
                                             u"L'écriture dans un ancien format n'est pas supportée"};
const TResourceString rsObjetSansInstanciateur{
    "fondation.ObjetSansInstanciateur",
    u"Un objet de la classe \"%s\" ne peut pas être lu : aucun instanciateur n'est déclaré pour elle"};
const TResourceString rsObjetLibereParSesReferences{
    "fondation.ObjetLibereParSesReferences",
    u"Un objet de la classe \"%s\" ne peut pas être lu ici : ses instances sont libérées par leur dernière "
    u"référence"};
const TResourceString rsObjetSansComptageReferences{
    "fondation.ObjetSansComptageReferences",
    u"Un objet de la classe \"%s\" ne peut pas être lu ici : ses instances ne comptent pas leurs références"};
const TResourceString rsPositionFluxInvalide{"fondation.PositionFluxInvalide",
                                             u"Position de flux invalide : %d"};
const TResourceString rsTailleTamponCryptageImpaire{"fondation.TailleTamponCryptageImpaire",
                                                    u"La mémoire tampon de cryptage doit être de taille paire"};
const TResourceString rsChaineCourteTropLongue{
    "fondation.ChaineCourteTropLongue",
    u"Une chaîne courte de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:d"};
const TResourceString rsChaineCourteAnsiTropLongue{
    "fondation.ChaineCourteAnsiTropLongue",
    u"Une chaîne courte ANSI de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:dAnsi"};
const TResourceString rsEchappementUrlImpossible{"fondation.EchappementUrlImpossible",
                                                 u"Echappement d'URL impossible (erreur système %.8x)"};
const TResourceString rsErreurCreationIndexChampInexistant{
    "fondation.ErreurCreationIndexChampInexistant",
    u"Erreur lors de la création de l'index : Champ \"%s\" inexistant ou infos RTTI non renseignées ! : "};
const TResourceString rsErreurCreationIndexSansComparateur{
    "fondation.ErreurCreationIndexSansComparateur",
    u"Erreur lors de la création de l'index : par de comparateur pour le champ \"%s\""};
const TResourceString rsStrContenuChampInvalide{"fondation.StrContenuChampInvalide",
                                                u"<Invalide, exception dans TInfoChamp.StrContenuChamp>"};
const TResourceString rsFichierReseauFerme{"fondation.FichierReseauFerme",
                                           u"Le fichier de base n'est pas ouvert : aucun flux à lire ni à écrire"};
const TResourceString rsDisqueEtatIndetermine{"fondation.DisqueEtatIndetermine",
                                              u"Le disque est dans un état indéterminé."};
// Composed strings, asynchronous waits and the HTTP client.
const TResourceString rsErreurFormatChaineComposee{"fondation.ErreurFormatChaineComposee",
                                                   u"Erreur de format de chaine composée \"%s\""};
const TResourceString rsTraitementInterrompu{"fondation.TraitementInterrompu", u"Le traitement a été interrompu."};
const TResourceString rsFermetureApplicationEnCours{"fondation.FermetureApplicationEnCours",
                                                    u"Fermeture de l'application en cours"};
const TResourceString rsEchecRequeteHttp{"fondation.EchecRequeteHttp", u"Échec de la requête http"};
const TResourceString rsEchecRequeteHttpCode{"fondation.EchecRequeteHttpCode",
                                             u"Échec de la requête http (0x%0:.8x) : %1:s"};
const TResourceString rsEnteteHttpInvalide{"fondation.EnteteHttpInvalide", u"Entête HTTP invalide."};
const TResourceString rsAucunProxyLocalise{"fondation.AucunProxyLocalise",
                                           u"Auncun proxy n'a pu être localisé pour l'URL spécifiée."};
const TResourceString rsCertificatClientSansCle{
    "fondation.CertificatClientSansCle",
    u"Le contexte pour le certificat SSL client ne dispose pas d'une clé privée associée."};
const TResourceString rsCertificatClientSansPrivilege{
    "fondation.CertificatClientSansPrivilege",
    u"L'application n'a pas les privilèges requis pour accéder à la clé privée associée au certificat client."};
const TResourceString rsErreurNonPrecisee{"fondation.ErreurNonPrecisee", u"Erreur non précisée."};
const TResourceString rsEntiteNonTerminee{"fondation.EntiteNonTerminee",
                                          u"Une entité n'est pas terminée dans la chaîne '%0:s' à la position %1:d"};
const TResourceString rsEntiteInvalide{"fondation.EntiteInvalide",
                                       u"L'entité '&#%0:s;' est invalide, chaîne '%1:s', position %2:d"};
const TResourceString rsEntiteInconnue{"fondation.EntiteInconnue", u"L'entité '%s' est inconnue"};
// Results, errors and serialisable exceptions.
const TResourceString rsNombreElementsFluxInvalide{"fondation.NombreElementsFluxInvalide",
                                                   u"Nombre d'éléments invalide dans le flux : %d"};
const TResourceString rsResultatTableauSansTable{
    "fondation.ResultatTableauSansTable",
    u"Le résultat d'une opération sur une table n'a pas de table : ses numéros d'articles ne peuvent pas être "
    u"convertis en identifiants."};
const TResourceString rsNomParametresInconnu{"fondation.NomParametresInconnu", u"Nom de paramètres inconnu"};
// Service-call parameter descriptions and serialisers.
const TResourceString rsParametreSansSerialisateur{"fondation.ParametreSansSerialisateur",
                                                   u"Le paramètre %s n'a pas de sérialiseur"};
const TResourceString rsInterfaceParametreNonDeclaree{
    "fondation.InterfaceParametreNonDeclaree",
    u"Les références de l'interface %s ne sont pas déclarées : ses valeurs ne peuvent pas être transmises"};
const TResourceString rsTableauParametreSansType{
    "fondation.TableauParametreSansType",
    u"Le type du tableau %s n'est pas connu : ses valeurs ne peuvent pas être transmises"};
const TResourceString rsDescriptionParametreIncorrecte{"fondation.DescriptionParametreIncorrecte",
                                                       u"Description de paramètre incorrecte dans le flux : %s"};
const TResourceString rsChampHorsEnregistrement{"fondation.ChampHorsEnregistrement",
                                                u"Le champ %s ne tient pas dans son enregistrement"};
// Text formatters.
const TResourceString CustomFormateurTexte_RS_PasLeBonNombreDeCaracteres_S{
    "fondation.CustomFormateurTexte_RS_PasLeBonNombreDeCaracteres_S",
    u"L'expression \"%s\" n'a pas le nombre de caractères attendu."};
const TResourceString rsTexteNonBooleen{"fondation.TexteNonBooleen",
                                                u"'%s' n'est pas une valeur booléenne"};
const TResourceString rsMauvaisFormatDateHeure{"fondation.MauvaisFormatDateHeure", u"Mauvais format"};
