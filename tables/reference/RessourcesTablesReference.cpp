#include "tables/reference/RessourcesTablesReference.h"

const TResourceString rsGenreNotationAucun{"tables.GenreNotationAucun", u"Indéterminée"};
const TResourceString rsGenreNotationTrimestrielle{"tables.GenreNotationTrimestrielle", u"Trimestrielle"};
const TResourceString rsGenreNotationSemestrielle{"tables.GenreNotationSemestrielle", u"Semestrielle"};
const TResourceString rsGenreNotationAnnuelle{"tables.GenreNotationAnnuelle", u"Continue"};
const TResourceString rsGenreNotationMultiple{"tables.GenreNotationMultiple", u"Multiple"};

const TResourceString rsExportCasIdDestinataireManquant{
    "tables.ExportCasIdDestinataireManquant",
    u"Vous devez spécifier par qui les données exportées peuvent être déchiffrées."};
const TResourceString rsExportCasIdNumeroEtablissementVide{"tables.ExportCasIdNumeroEtablissementVide",
                                                           u"Le numéro de l'établissement ne doit pas être vide."};
const TResourceString rsExportCasIdCodeRapprochementVide{"tables.ExportCasIdCodeRapprochementVide",
                                                         u"Le code de rapprochement ne doit pas être vide."};
const TResourceString rsExportCasIdUrlVide{
    "tables.ExportCasIdUrlVide", u"L'URL de destination ne doit pas être vide si l'export automatique est activé."};

const TResourceString rsBitHorsEnsemble{"tables.BitHorsEnsemble",
                                        u"Le bit %0:d est hors de l'ensemble de %1:d bits"};

const TResourceString rsValeurCleIncompatible{"tables.ValeurCleIncompatible",
                                              u"Valeur de clé incompatible avec le champ %s"};
const TResourceString rsCleTropLongue{"tables.CleTropLongue",
                                      u"La clé a %0:d valeurs mais l'index %1:s n'a que %2:d champs"};
const TResourceString rsCleVide{"tables.CleVide", u"Clé sans valeur pour l'index %s"};

const TResourceString rsEtatLiveEduDemandeCreation{"tables.EtatLiveEduDemandeCreation", u"LiveEdu non activé"};
const TResourceString rsEtatLiveEduEchecCreation{"tables.EtatLiveEduEchecCreation",
                                                 u"Erreur d'activation de LiveEdu"};
const TResourceString rsEtatLiveEduNormal{"tables.EtatLiveEduNormal", u"LiveEdu actif"};

const TResourceString rsCompteRenduFichierExterneOK{"tables.CompteRenduFichierExterneOK", u"Succès"};
const TResourceString rsCompteRenduFichierExterneErreurIndetermine{"tables.CompteRenduFichierExterneErreurIndetermine",
                                                                   u"Erreur indéterminée"};
const TResourceString rsCompteRenduFichierExterneFichierInexistant{
    "tables.CompteRenduFichierExterneFichierInexistant", u"Le fichier externe n'existe pas dans la base"};
const TResourceString rsCompteRenduFichierExterneFichierVerrouille{
    "tables.CompteRenduFichierExterneFichierVerrouille", u"Le fichier externe est utilisé par un autre processus"};
const TResourceString rsCompteRenduFichierExterneFichierDesynchroniseBase{
    "tables.CompteRenduFichierExterneFichierDesynchroniseBase",
    u"Le fichier physique est desynchronisé des informations de la base"};
const TResourceString rsCompteRenduFichierExterneErreurCopieFlux{"tables.CompteRenduFichierExterneErreurCopieFlux",
                                                                 u"Erreur de copie de flux"};
const TResourceString rsCompteRenduFichierExterneArticleInexistant{
    "tables.CompteRenduFichierExterneArticleInexistant", u"L'article n'existe pas dans la base"};
const TResourceString rsCompteRenduFichierExterneErreurCreationRepertoire{
    "tables.CompteRenduFichierExterneErreurCreationRepertoire", u"Erreur lors de la création des répertoires"};
const TResourceString rsCompteRenduFichierExterneErreurRenommageFichierPhysique{
    "tables.CompteRenduFichierExterneErreurRenommageFichierPhysique", u"Erreur lors du renommage du fichier physique"};
const TResourceString rsCompteRenduFichierExterneErreurSuppressionFichierPhysique{
    "tables.CompteRenduFichierExterneErreurSuppressionFichierPhysique",
    u"Erreur lors de la suppression du fichier physique"};

const TResourceString rsFichierProfilsMauvaisNomProduit{"tables.FichierProfilsMauvaisNomProduit",
                                                        u"Fichier profils avec mauvais nom de produit"};
const TResourceString rsDecalageControleBaseUtilisateurs{"tables.DecalageControleBaseUtilisateurs", u"décalage"};
const TResourceString rsDecalageNombreArticlesBaseUtilisateurs{"tables.DecalageNombreArticlesBaseUtilisateurs",
                                                               u"décalage entre nombre d'articles"};
const TResourceString rsArticleInexistantBaseUtilisateurs{"tables.ArticleInexistantBaseUtilisateurs",
                                                          u"Article inexistant %s"};
const TResourceString rsIdentArticleInexistantBaseUtilisateurs{"tables.IdentArticleInexistantBaseUtilisateurs",
                                                               u"%s - IDENT = %d"};
const TResourceString rsNumeroArticleInexistantBaseUtilisateurs{"tables.NumeroArticleInexistantBaseUtilisateurs",
                                                                u"%s - Numero = %d"};
const TResourceString rsErreurConversionDeserialisationBaseUtilisateurs{
    "tables.ErreurConversionDeserialisationBaseUtilisateurs", u"Erreur conversion déserialisation %s"};
const TResourceString rsErreurConversionSerialisationBaseUtilisateurs{
    "tables.ErreurConversionSerialisationBaseUtilisateurs", u"Erreur conversion sérialisation %s"};
const TResourceString rsTableObsoleteSupprimee{"tables.TableObsoleteSupprimee", u"Table obsolète et supprimée"};

const TResourceString rsGrilleServiceDemiPensionIncorrect{"tables.GrilleServiceDemiPensionIncorrect",
                                                          u"Service de demi-pension incorrect (%d)"};
const TResourceString rsGrilleSemaineIncorrecte{"tables.GrilleSemaineIncorrecte", u"Semaine incorrecte (%d)"};
const TResourceString rsGrilleJourIncorrect{"tables.GrilleJourIncorrect", u"Jour de la grille incorrect (%d)"};
const TResourceString rsGrilleInterClasseIncorrecte{"tables.GrilleInterClasseIncorrecte",
                                                    u"Inter-cours incorrect (%d)"};
const TResourceString rsGrilleDemiJourneeIncorrecte{"tables.GrilleDemiJourneeIncorrecte",
                                                    u"Demi-journée incorrecte (%d)"};
const TResourceString rsGrillePremierJourIncorrect{"tables.GrillePremierJourIncorrect",
                                                   u"Premier jour de la semaine incorrect (%d)"};
const TResourceString rsGrillePlaceHorsSemaine{"tables.GrillePlaceHorsSemaine",
                                               u"Place hors de la semaine de la grille (%d)"};
const TResourceString rsGrillePlaceInterClasseIncorrecte{"tables.GrillePlaceInterClasseIncorrecte",
                                                         u"Place d'inter-cours incorrecte (%d)"};
const TResourceString rsGrilleTropGrande{"tables.GrilleTropGrande",
                                         u"Grille trop grande : %0:d places par séquence, %1:d séquences par jour"};
const TResourceString rsGrilleSansJourOuvre{"tables.GrilleSansJourOuvre", u"La grille n'a aucun jour ouvré"};

const TResourceString rsContraintesClasseSansGrille{
    "tables.ContraintesClasseSansGrille", u"La table des contraintes de classe est créée sans paramètres de grille"};

const TResourceString rsNommagePartiePrefixeStd{"tables.NommagePartiePrefixeStd", u"P#"};
const TResourceString rsNommagePartieFille{"tables.NommagePartieFille", u"Filles"};
const TResourceString rsNommagePartieGarcon{"tables.NommagePartieGarcon", u"Garçons"};
const TResourceString rsNommagePartie1Tiers{"tables.NommagePartie1Tiers", u"1Tiers"};
const TResourceString rsNommagePartie2Tiers{"tables.NommagePartie2Tiers", u"2Tiers"};
const TResourceString rsNommagePartitionDedoublement{"tables.NommagePartitionDedoublement", u"Dédoublement"};
const TResourceString rsNommagePartitionUnTiersDeuxTiers{"tables.NommagePartitionUnTiersDeuxTiers",
                                                         u"UnTiersDeuxTiers"};
const TResourceString rsNommagePartitionGarconsFilles{"tables.NommagePartitionGarconsFilles", u"Fille/Garçon"};
const TResourceString rsNommagePartitionArbitraire{"tables.NommagePartitionArbitraire", u"Partition"};
const TResourceString rsNommagePartieSuffixeDedoublement{"tables.NommagePartieSuffixeDedoublement", u"P."};
const TResourceString rsNommageGroupeSuffixe{"tables.NommageGroupeSuffixe", u"Gr."};
const TResourceString rsNommageGroupeComposantIncorrect{"tables.NommageGroupeComposantIncorrect",
                                                        u"Composant de nom de groupe incorrect (%d)"};

const TResourceString rsNotationGenreHyperNoteIncorrect{"tables.NotationGenreHyperNoteIncorrect",
                                                        u"Genre d'hypernote incorrect (%d)"};
const TResourceString rsNotationGenreNotationIncorrect{"tables.NotationGenreNotationIncorrect",
                                                       u"Genre de notation incorrect (%d)"};

const TResourceString rsAnneeDateIncorrecte{"tables.AnneeDateIncorrecte", u"Date hors du calendrier : %s"};
const TResourceString rsAnneeFrequencePlaceIncorrecte{"tables.AnneeFrequencePlaceIncorrecte",
                                                      u"Fréquence de place incorrecte (%d)"};
const TResourceString rsAnneeNumerateurIncorrect{"tables.AnneeNumerateurIncorrect",
                                                 u"Numérateur d'alternance incorrect (%d)"};
const TResourceString rsAnneeNumeroFrequenceIncorrect{"tables.AnneeNumeroFrequenceIncorrect",
                                                      u"Numéro de fréquence d'alternance incorrect (%d)"};
const TResourceString rsAnneePeriodeNotationIncorrecte{"tables.AnneePeriodeNotationIncorrecte",
                                                       u"Période de notation officielle incorrecte (%d)"};
const TResourceString rsAnneeSansGrille{"tables.AnneeSansGrille",
                                        u"Les paramètres de l'année scolaire demandent ceux de la grille"};
const TResourceString rsCoordonneesSansParametresContact{
    "tables.CoordonneesSansParametresContact", u"La table des coordonnées est créée sans paramètres de contact"};
