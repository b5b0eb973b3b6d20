#!/usr/bin/perl
# A partner of the ENT web service as LWP is one: posts a SOAP body with
# HTTP Digest credentials (LWP answers the challenge itself), as many times
# as asked with the same agent, and prints for each answer one line
# "STATUT <code> <SOAPAction seen in the body or the body on one line>".
# Arguments: port, identifier, password, number of calls.
use strict;
use warnings;
use LWP::UserAgent;
use HTTP::Request;

my ($port, $identifiant, $motdepasse, $nombre) = @ARGV;
$| = 1;
my $agent = LWP::UserAgent->new(keep_alive => 0, timeout => 20);
$agent->credentials("127.0.0.1:$port", "Web Services Viramel", $identifiant, $motdepasse);
for my $i (1 .. $nombre) {
  my $requete = HTTP::Request->new(POST => "http://127.0.0.1:$port/IJvSvcWPage");
  $requete->header('SOAPAction' => '"urn:JvSvcWDonnees-PortPage#GetPremierePageEleve"');
  $requete->header('Content-Type' => 'text/xml; charset=utf-8');
  $requete->content("<appel numero=\"$i\"/>");
  my $reponse = $agent->request($requete);
  my $corps = $reponse->decoded_content // '';
  $corps =~ s/[\r\n]+/ /g;
  print "STATUT ", $reponse->code, " ", $corps, "\n";
}
print "FIN\n";
